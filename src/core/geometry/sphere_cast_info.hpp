#pragma once
// SphereCastInfo: the authored settings of a sphere cast along a caster's
// forward direction (AI states look for obstacles with it).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/layer_mask.hpp"
#include "platform/physics/physics_types.hpp"

namespace Engine {
class Transform;
}

namespace Core {

struct SphereCastInfo {
    float raycastDistance = 0.0f;
    float sphereCastRadius = 0.0f;
    glm::vec3 raycastLocalPosition{0.0f};  // in the caster's local space
    Engine::LayerMask raycastMask;

    // Casts a sphere of sphereCastRadius from the transform's local point
    // raycastLocalPosition along its forward direction, up to raycastDistance,
    // against raycastMask; true when something was hit, described in `hit`.
    bool RaycastToObstacle(const Engine::Transform& transform, Engine::RaycastHit& hit,
                           Engine::QueryTriggerInteraction triggers) const;
    SphereCastInfo Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(SphereCastInfo, (), (raycastDistance, sphereCastRadius, raycastLocalPosition, raycastMask))

}  // namespace Core
