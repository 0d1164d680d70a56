/*
 * Ties an extension to the virtual camera on its own object: enabling adds it to that camera,
 * disabling takes it out, and without a camera both do nothing.
 */
#include "platform/camera_rig/camera_extension.hpp"

#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/object/game_object.hpp"

namespace Engine::CameraRig {

VirtualCameraBase* CameraExtension::VirtualCamera() const {
    GameObject* object = gameObject();
    return object != nullptr ? object->GetComponent<VirtualCameraBase>() : nullptr;
}

void CameraExtension::OnEnable() {
    if (VirtualCameraBase* camera = VirtualCamera()) camera->AddExtension(this);
}

void CameraExtension::OnDisable() {
    if (VirtualCameraBase* camera = VirtualCamera()) camera->RemoveExtension(this);
}

}  // namespace Engine::CameraRig
