#pragma once
// The horizontal angle tests of the damage zones.
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Combat::ZoneGeometry {

// The angle in degrees, in the horizontal plane, between the transform's
// forward and the direction from the transform to `point`; 0 when either
// has no horizontal extent.
float HorizontalAngle(const Engine::Transform& transform, const glm::vec3& point);

}  // namespace Combat::ZoneGeometry
