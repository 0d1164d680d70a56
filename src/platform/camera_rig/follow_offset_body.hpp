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
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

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
    Transform* rig_ = nullptr;
};

}  // namespace Engine::CameraRig
