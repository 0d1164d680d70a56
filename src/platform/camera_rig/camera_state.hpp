#pragma once
// CameraState: what a virtual camera hands to the brain after its update:
// the pose of the view and the lens's vertical field of view (degrees).
// Blend mixes two states: positions and fields of view linearly, rotations
// along the shorter arc; t is clamped to 0..1.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::CameraRig {

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    static CameraState Blend(const CameraState& from, const CameraState& to, float t);
};

}  // namespace Engine::CameraRig
