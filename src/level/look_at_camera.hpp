#pragma once
// LookAtCamera: turns a world object (a label, a sprite) to face the way the
// game camera looks, after every frame.
//
// When enabled it chooses its extra turn: each axis drawn within
// additionalRandomEulerAngles's range when isRandomAngle (from the shared
// random source, so seeded runs repeat), else additionalEulerAngles. After
// every frame (LateUpdate) it finds the camera once, the main camera of the
// scene's single camera controller when that exists; with a camera, the
// object takes the camera's rotation and then, when the extra turn is not
// zero (squared length at least 1e-10), adds it to its Euler angles.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace Level {

class LookAtCamera : public Engine::Behaviour {
public:
    bool isRandomAngle = false;
    glm::vec3 additionalEulerAngles{0.0f};
    FyrnCommon::CustomTypes::MinMaxType::MinMaxVector3 additionalRandomEulerAngles;

    void OnEnable() override;
    void LateUpdate() override;

    const glm::vec3& CurrentAngle() const { return currentAngle; }

    BOOST_DESCRIBE_CLASS(LookAtCamera, (), (isRandomAngle, additionalEulerAngles, additionalRandomEulerAngles), (), ())

private:
    Engine::Ref<Engine::Transform> cameraTransform;
    glm::vec3 currentAngle{0.0f};
};

}  // namespace Level
