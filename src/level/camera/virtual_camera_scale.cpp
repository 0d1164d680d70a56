#include "level/camera/virtual_camera_scale.hpp"

#include <cmath>

#include "platform/device/screen.hpp"
#include "platform/log/log.hpp"

namespace Level {

using FyrnCommon::Camera::ScalingMode;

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
    if (scalingMode == ScalingMode::None) return;
    if (scalingMode != ScalingMode::LinearScaling && scalingMode != ScalingMode::LogarithmScaling) {
        Engine::Log::Error("There is no realization for this mode");
        return;
    }
    float width = static_cast<float>(Engine::Screen::width());
    float height = static_cast<float>(Engine::Screen::height());
    if (!(width > 0) || !(height > 0)) {
        Engine::Log::Error("VirtualCameraScale: the screen has no size; the cameras stay");
        return;
    }
    float ratio = (height / width) * NORMAL_RESOLUTION;
    if (scalingMode == ScalingMode::LinearScaling) {
        camera.fieldOfView *= ratio;
        return;
    }
    if (ratio < 1) return;
    if (!(logBase > 0) || logBase == 1.0f) {
        Engine::Log::Error("VirtualCameraScale: the logarithm base must be above 0 and not 1; the cameras stay");
        return;
    }
    camera.fieldOfView *= std::log(ratio) / std::log(logBase) + 1;
}

}  // namespace Level
