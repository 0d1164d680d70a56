#pragma once

namespace Engine::CameraRig {

// Registers the camera rig's components and installs the brains' frame hook.
void RegisterCameraRigTypes();

}  // namespace Engine::CameraRig
