#pragma once
// KeepWorldRotation: holds its object at a fixed world rotation whatever its
// parent does, set after every frame.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"

namespace Core {

class KeepWorldRotation : public Engine::Behaviour {
public:
    glm::vec3 eulerAngles{0.0f};  // degrees, authored

    void Awake() override;
    void LateUpdate() override;

private:
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};  // made from eulerAngles when created

    BOOST_DESCRIBE_CLASS(KeepWorldRotation, (), (eulerAngles), (), ())
};

}  // namespace Core
