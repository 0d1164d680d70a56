/*
 * Computes one scale factor from the screen's shape and applies it to cameras. Awake must run
 * before SetScaleMultiplier, since it stores the scaled field of view that the multiplier starts
 * from.
 */
#include "core/camera/camera_scaler.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/logging/custom_debug.hpp"
#include "platform/device/screen.hpp"

namespace FyrnCommon::Camera {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

std::optional<float> ScreenScaleFactor(ScalingMode mode, float logBase, std::string_view owner) {
    if (mode == ScalingMode::None) return std::nullopt;
    if (mode != ScalingMode::LinearScaling && mode != ScalingMode::LogarithmScaling) {
        CustomDebug::LogError("There is no realization for this mode");
        return std::nullopt;
    }
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width <= 0 || height <= 0) {
        CustomDebug::LogError(std::string(owner) + ": the screen has no size; the cameras are left as they are");
        return std::nullopt;
    }
    // The casts avoid integer division. A screen 1080 wide and 2400 high gives 2.222 / 1.778 =
    // 1.25, so a field of view of 60 becomes 75 in linear mode. With logarithm base 2 the factor
    // is 1 + 0.322, giving about 79.3.
    const float ratio = static_cast<float>(height) / static_cast<float>(width) / CameraScaler::NORMAL_RESOLUTION;
    if (mode == ScalingMode::LinearScaling) return ratio;
    if (ratio < 1) return std::nullopt;
    // Written as a negated comparison so that NaN is refused as well. Base 1 would divide by ln(1)
    // = 0.
    if (!(logBase > 0) || logBase == 1 || !std::isfinite(logBase)) {
        CustomDebug::LogError(std::string(owner) +
                              ": the logarithm base must be positive and not 1; the cameras are left as they are");
        return std::nullopt;
    }
    return 1 + std::log(ratio) / std::log(logBase);
}

void CameraScaler::Scale(Engine::Camera& camera) const {
    const std::optional<float> factor = ScreenScaleFactor(scalingMode, logBase, "CameraScaler");
    if (!factor) return;
    if (camera.orthographic)
        camera.orthographicSize *= *factor;
    else
        camera.fieldOfView *= *factor;
}

void CameraScaler::Awake() {
    for (CameraScale& entry : mainCameras) {
        Engine::Camera* camera = entry.camera.Get();
        if (camera == nullptr) continue;
        Scale(*camera);
        entry.fieldOfView = camera->fieldOfView;
    }
}

void CameraScaler::SetScaleMultiplier(float multiplier) {
    // Starts from the stored value, not the current one, so repeated calls do not build up: 2 and
    // then 1 restores it.
    for (const CameraScale& entry : mainCameras)
        if (Engine::Camera* camera = entry.camera.Get()) camera->fieldOfView = entry.fieldOfView * multiplier;
}

void CameraScaler::SetScaledFov(Engine::Camera* camera, float fieldOfView) {
    if (camera == nullptr) return;
    camera->fieldOfView = fieldOfView;
    Scale(*camera);
}

}  // namespace FyrnCommon::Camera
