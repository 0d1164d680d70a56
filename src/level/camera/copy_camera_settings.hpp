#pragma once
// CopyCameraSettings: after every frame (LateUpdate) the rendering camera
// originalCamera takes targetCamera's field of view. (It copies from the
// target into the original, the opposite of CopyVirtualCameraSettings.)
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/camera.hpp"

namespace Level {

class CopyCameraSettings : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> originalCamera;
    Engine::Ref<Engine::Camera> targetCamera;

    void LateUpdate() override {
        Engine::Camera* original = originalCamera.Get();
        Engine::Camera* target = targetCamera.Get();
        if (original != nullptr && target != nullptr) original->fieldOfView = target->fieldOfView;
    }

    BOOST_DESCRIBE_CLASS(CopyCameraSettings, (), (originalCamera, targetCamera), (), ())
};

}  // namespace Level
