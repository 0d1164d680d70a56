#include "platform/camera_rig/follow_offset_body.hpp"

#include <cmath>

#include "platform/object/transform.hpp"

namespace Engine::CameraRig {
namespace {
// ln(0.01): after dampTime seconds 1 % of the distance is left.
constexpr float kLogResidual = -4.605170186f;
}  // namespace

float FollowOffsetBody::Damp(float distance, float dampTime, float deltaTime) {
    if (!(dampTime > 0)) return distance;
    if (!(deltaTime > 0)) return 0;
    return distance * (1.0f - std::exp(kLogResidual / dampTime * deltaTime));
}

glm::vec3 FollowOffsetBody::Step(const glm::vec3& current, const glm::vec3& goal, float deltaTime) const {
    glm::vec3 delta = goal - current;
    return current + glm::vec3(Damp(delta.x, damping.x, deltaTime), Damp(delta.y, damping.y, deltaTime),
                               Damp(delta.z, damping.z, deltaTime));
}

void FollowOffsetBody::ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation) {
    if (rig_ == nullptr) return;
    rig_->SetPositionAndRotation(position, rotation);
}

}  // namespace Engine::CameraRig
