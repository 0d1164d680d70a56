#pragma once
// CopyVirtualCameraSettings: after every frame (LateUpdate) the virtual
// camera targetCamera takes originalCamera's lens field of view. (It copies
// from the original into the target, the opposite of CopyCameraSettings.)
#include <boost/describe/class.hpp>

#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Level {

class CopyVirtualCameraSettings : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CameraRig::VirtualCameraBase> originalCamera;
    Engine::Ref<Engine::CameraRig::VirtualCameraBase> targetCamera;

    void LateUpdate() override {
        Engine::CameraRig::VirtualCameraBase* original = originalCamera.Get();
        Engine::CameraRig::VirtualCameraBase* target = targetCamera.Get();
        if (original != nullptr && target != nullptr) target->fieldOfView = original->fieldOfView;
    }

    BOOST_DESCRIBE_CLASS(CopyVirtualCameraSettings, (), (originalCamera, targetCamera), (), ())
};

}  // namespace Level
