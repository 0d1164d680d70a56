#include "platform/camera_rig/follow_offset_body.hpp"

#include <cmath>

#include "platform/object/transform.hpp"

namespace Engine::CameraRig {
namespace {
// ln(0.01): after dampTime seconds 1 % of the distance is left.
constexpr float kLogResidual = -4.605170186f;
}  // namespace

float FollowOffsetBody::Share(float dampTime, float deltaTime) {
    return 1.0f - std::exp(kLogResidual / dampTime * deltaTime);
}

float FollowOffsetBody::Damp(float distance, float dampTime, float deltaTime) {
    if (!(dampTime > 0)) return distance;
    if (!(deltaTime > 0)) return 0;
    return distance * Share(dampTime, deltaTime);
}

glm::vec3 FollowOffsetBody::Step(const glm::vec3& current, const glm::vec3& goal, float deltaTime) const {
    // Equal floats give equal shares: values that compare equal have the
    // same bits but for zeros, and a zero takes no share. A not-a-number
    // compares unequal, so its shares are worked out every time.
    if (!(deltaTime == sharesDelta_ && damping.x == sharesDamping_.x && damping.y == sharesDamping_.y &&
          damping.z == sharesDamping_.z)) {
        const bool moves = deltaTime > 0;
        for (int axis = 0; axis < 3; ++axis)
            shares_[axis] = moves && damping[axis] > 0 ? Share(damping[axis], deltaTime) : 0.0f;
        sharesDamping_ = damping;
        sharesDelta_ = deltaTime;
    }
    // Damp's cases, with the kept shares.
    auto damp = [deltaTime](float distance, float dampTime, float share) {
        if (!(dampTime > 0)) return distance;
        if (!(deltaTime > 0)) return 0.0f;
        return distance * share;
    };
    glm::vec3 delta = goal - current;
    return current + glm::vec3(damp(delta.x, damping.x, shares_.x), damp(delta.y, damping.y, shares_.y),
                               damp(delta.z, damping.z, shares_.z));
}

void FollowOffsetBody::ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation) {
    if (rig_ == nullptr) return;
    rig_->SetPositionAndRotation(position, rotation);
}

}  // namespace Engine::CameraRig
