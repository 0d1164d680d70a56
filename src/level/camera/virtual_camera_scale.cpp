/*
 * Applies one screen-shape factor to lenses, either in bulk at Awake or singly through
 * SetScaledFov. The factor multiplies the current field of view, so a repeat would compound;
 * SetScaledFov consults the scaledCameras set to avoid that.
 */
#include "level/camera/virtual_camera_scale.hpp"

#include <optional>

namespace Level {

void VirtualCameraScale::Awake() {
    for (VirtualCameraScaleInfo& entry : mainCameras) {
        Engine::CameraRig::VirtualCameraBase* camera = entry.camera.Get();
        if (camera == nullptr) continue;
        Scale(*camera);
        entry.fieldOfView = camera->fieldOfView;
        scaledCameras.insert(camera);
    }
}

bool VirtualCameraScale::IsScaled(const Engine::CameraRig::VirtualCameraBase* camera) const {
    return scaledCameras.count(camera) != 0;
}

void VirtualCameraScale::SetScaledFov(Engine::CameraRig::VirtualCameraBase* camera) {
    if (camera == nullptr || IsScaled(camera)) return;
    scaledCameras.insert(camera);
    Scale(*camera);
}

void VirtualCameraScale::Scale(Engine::CameraRig::VirtualCameraBase& camera) const {
    const std::optional<float> factor =
        FyrnCommon::Camera::ScreenScaleFactor(scalingMode, logBase, "VirtualCameraScale");
    // At a ratio of 1.2, LinearScaling turns 60 into 72. Without a factor the lens stays
    // unchanged, yet callers still record the camera as scaled.
    if (factor) camera.fieldOfView *= *factor;
}

}  // namespace Level
