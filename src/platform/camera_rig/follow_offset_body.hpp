#pragma once
// FollowOffsetBody: the body of a virtual camera that keeps it at a fixed
// offset (world axes) from its follow target's point. Each axis closes its
// distance to the goal with its own damping: the seconds the camera takes
// to cover 99 % of the way (0: no lag, the camera is on its goal every
// update; a larger damping lags more). A jump (previous state invalid)
// places the camera on its goal.
//
// ForceCameraPosition puts the camera at the position with the rotation at
// once; the damping goes on from there, so a teleport is not seen as a
// glide.
//
// Each axis's share of the way covered in a step depends only on its
// damping and the step's time, which most frames repeat: Step keeps the
// shares of its last damping and time and works them out again only when
// either differs.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace Engine {
class Transform;
}

namespace Engine::CameraRig {

class FollowOffsetBody {
public:
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    glm::vec3 damping{1.0f};

    // The position after `deltaTime` seconds from `current` towards `goal`.
    glm::vec3 Step(const glm::vec3& current, const glm::vec3& goal, float deltaTime) const;
    // The part of `distance` covered in `deltaTime` with `dampTime`.
    static float Damp(float distance, float dampTime, float deltaTime);

    void ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation);

    // Engine use: the camera's transform, set by its camera.
    void Bind(Transform* rig) { rig_ = rig; }

    BOOST_DESCRIBE_CLASS(FollowOffsetBody, (), (followOffset, damping), (), ())

private:
    // The share of the distance covered in `deltaTime` with `dampTime`,
    // both above 0.
    static float Share(float dampTime, float deltaTime);

    Transform* rig_ = nullptr;
    // The shares of the last step, for `sharesDamping_` and `sharesDelta_`
    // (not a number at first: equal to nothing, so the first step finds them).
    mutable glm::vec3 shares_{0.0f};
    mutable glm::vec3 sharesDamping_{std::numeric_limits<float>::quiet_NaN()};
    mutable float sharesDelta_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace Engine::CameraRig
