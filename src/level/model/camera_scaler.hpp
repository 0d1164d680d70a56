#pragma once
// CameraScaler: settings that scale a camera's field of view for the
// screen's shape. The ratio is (screen height / screen width) /
// (baseResolution.x / baseResolution.y): 1 on a portrait screen of the
// reference shape, more on taller ones, less on wider ones.
//   Linear: fov x ratio;
//   Logarithm: fov when the ratio is below 1, else
//              fov x (ln(ratio) / ln(logBase) + 1);
//   None, and any other value: fov.
// A screen without size, a reference without size or a logarithm base that
// is not above 0 or is 1 leaves the field of view as it is, with an error.
//
// Not the component of core/camera/camera_scaler.hpp, which scales
// rendering cameras.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

namespace Level {

enum class ScalingMode { None = 0, Linear = 1, Logarithm = 2 };
BOOST_DESCRIBE_ENUM(ScalingMode, None, Linear, Logarithm)

struct CameraScaler {
    ScalingMode scalingMode = ScalingMode::Linear;
    glm::vec2 baseResolution{1920.0f, 1080.0f};
    float logBase = 2.0f;

    float Scale(float fieldOfView) const;
    // The ratio for a screen of the size (0 when either has none).
    float Ratio(float screenWidth, float screenHeight) const;
};
BOOST_DESCRIBE_STRUCT(CameraScaler, (), (scalingMode, baseResolution, logBase))

}  // namespace Level
