#pragma once
// VirtualCamera: a camera rig the game camera blends between, with its
// follow body: the per-axis damping of the follow (a larger damping lags
// more) and a forced position, which places the rig at once (a teleport is
// not seen as a glide). The rig follows its target point each frame by the
// camera's own blending, which is not part of the game.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/object/behaviour.hpp"
#include "platform/object/transform.hpp"

namespace Level {

class CameraFollowBody {
public:
    explicit CameraFollowBody(Engine::Transform* rig) : rig_(rig) {}

    glm::vec3 damping{1.0f};

    // Puts the rig at the position with the rotation at once.
    void ForceCameraPosition(const glm::vec3& position, const glm::quat& rotation) {
        if (rig_ == nullptr) return;
        rig_->SetPosition(position);
        rig_->SetRotation(rotation);
    }

private:
    Engine::Transform* rig_;
};

class VirtualCamera : public Engine::Behaviour {
public:
    CameraFollowBody* FollowBody() {
        if (!body_) body_.emplace(transform());
        return &*body_;
    }

    BOOST_DESCRIBE_CLASS(VirtualCamera, (), (), (), ())

private:
    std::optional<CameraFollowBody> body_;
};

}  // namespace Level
