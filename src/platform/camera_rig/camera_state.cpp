/*
 * Mixes two camera states into one for a given weight.
 */
#include "platform/camera_rig/camera_state.hpp"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine::CameraRig {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    CameraState state;
    state.position = glm::mix(from.position, to.position, t);
    // Normalizing removes rounding error, so the result stays a unit quaternion.
    state.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    state.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
    return state;
}

}  // namespace Engine::CameraRig
