/*
 * Registers each component class under a fixed text name, then installs the frame hook through
 * which enabled brains are stepped.
 */
#include "platform/camera_rig/camera_rig_types.hpp"

#include "platform/camera_rig/blend_list_camera.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/camera_noise.hpp"
#include "platform/camera_rig/camera_overlay_image.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/resources/content_registration.hpp"

namespace Engine::CameraRig {

void RegisterCameraRigTypes() {
    RegisterComponent<VirtualCamera>("Engine.CameraRig.VirtualCamera");
    RegisterComponent<BlendListCamera>("Engine.CameraRig.BlendListCamera");
    RegisterComponent<CameraBrain>("Engine.CameraRig.CameraBrain");
    RegisterComponent<CameraNoise>("Engine.CameraRig.CameraNoise");
    RegisterComponent<CameraOverlayImage>("Engine.CameraRig.CameraOverlayImage");
    RegisterComponent<CameraTargetGroup>("Engine.CameraRig.CameraTargetGroup");
    // Install returns early while it holds a hook id, so a repeated call here doesn't step the
    // brains twice a frame.
    CameraBrain::Install();
}

}  // namespace Engine::CameraRig
