/*
 * Scales a field of view by how the screen's shape compares with the reference. Scale reads the
 * current screen size, gets the ratio from Ratio and applies the chosen mode.
 */
#include "level/model/camera_scaler.hpp"

#include <cmath>

#include "platform/device/screen.hpp"
#include "platform/log/log.hpp"

namespace Level {

float CameraScaler::Ratio(float screenWidth, float screenHeight) const {
    // The negated comparisons also turn away NaN, which a test for <= 0 would let through.
    if (!(screenWidth > 0) || !(screenHeight > 0) || !(baseResolution.x > 0) || !(baseResolution.y > 0)) return 0;
    // A 1080 x 2400 screen with the default reference gives 2.222 / 1.778 = 1.25, so Linear turns
    // 60 into 75.
    return (screenHeight / screenWidth) / (baseResolution.x / baseResolution.y);
}

float CameraScaler::Scale(float fieldOfView) const {
    if (scalingMode != ScalingMode::Linear && scalingMode != ScalingMode::Logarithm) return fieldOfView;
    float ratio = Ratio(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    if (!(ratio > 0)) {
        Engine::Log::Error("CameraScaler: no screen or reference size; the field of view stays");
        return fieldOfView;
    }
    if (scalingMode == ScalingMode::Linear) return fieldOfView * ratio;
    // At a ratio of 1 the logarithm is 0 and the formula gives the field of view itself, so the
    // two cases meet without a jump. With logBase 2, a ratio of 2 doubles it.
    if (ratio < 1) return fieldOfView;
    if (!(logBase > 0) || logBase == 1.0f) {
        Engine::Log::Error("CameraScaler: the logarithm base must be above 0 and not 1; the field of view stays");
        return fieldOfView;
    }
    return fieldOfView * (std::log(ratio) / std::log(logBase) + 1);
}

}  // namespace Level
