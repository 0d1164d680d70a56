#include "platform/camera_rig/virtual_camera.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::CameraRig {

bool VirtualCamera::ComputeState(CameraState& state, float deltaTime, bool jump) {
    Transform* rig = transform();
    state.position = rig->position();
    state.rotation = rig->rotation();
    state.fieldOfView = fieldOfView;
    const Transform* followed = follow.Get();
    glm::vec3 followPoint(0.0f);
    if (followed != nullptr) {
        followPoint = TargetPoint(*followed, followGroup_);
        glm::vec3 goal = followPoint + body.followOffset;
        state.position = jump ? goal : body.Step(state.position, goal, deltaTime);
    }
    // With no extension called in between, nothing can have moved the
    // follow target since its point was read.
    bool followPointHolds = followed != nullptr && !HasLiveExtension();
    if (!InvokeExtensions(CameraStage::Body, state, deltaTime)) return false;
    if (const Transform* target = lookAt.Get()) {
        glm::vec3 point = target == followed && followPointHolds ? followPoint : TargetPoint(*target, lookAtGroup_);
        glm::vec3 direction = point - state.position;
        float length = glm::length(direction);
        if (length > 1e-5f) {
            direction /= length;
            // Looking straight up or down: the up axis is the camera's forward
            // of the last rotation, or, when it already looked that way, its
            // up of the last rotation (which then lies level).
            glm::vec3 up(0.0f, 1.0f, 0.0f);
            if (std::abs(glm::dot(direction, up)) > 0.9999f) {
                up = state.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
                if (std::abs(glm::dot(direction, up)) > 0.9999f) up = state.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
            }
            state.rotation = glm::quatLookAtLH(direction, up);
        }
    }
    if (!InvokeExtensions(CameraStage::Aim, state, deltaTime)) return false;
    state.fieldOfView = fieldOfView;
    rig->SetPositionAndRotation(state.position, state.rotation);
    if (!InvokeExtensions(CameraStage::Noise, state, deltaTime)) return false;
    return InvokeExtensions(CameraStage::Finalize, state, deltaTime);
}

}  // namespace Engine::CameraRig
