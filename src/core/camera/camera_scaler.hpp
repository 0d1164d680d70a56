#pragma once
// CameraScaler: widens or narrows the listed cameras for screens whose
// aspect differs from 16:9. The ratio is the screen's height divided by its
// width, divided by NORMAL_RESOLUTION. LinearScaling multiplies an
// orthographic camera's size, or a perspective camera's field of view, by
// the ratio; LogarithmScaling leaves them when the ratio is below 1 and
// otherwise multiplies them by 1 + ln(ratio) / ln(logBase); None changes
// nothing. Any other mode logs "There is no realization for this mode" and
// changes nothing; so (with an error of its own) does a screen without
// size or a logarithm base that is not positive or is 1.
//
// When the component is created every listed camera is scaled in list
// order and its resulting field of view stored in its entry (for an
// orthographic camera too). ScaleMultiplier sets each camera's field of
// view to its stored value times the multiplier; SetScaledFov sets a
// camera's field of view and then scales it.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/camera.hpp"

namespace FyrnCommon::Camera {

enum class ScalingMode { LinearScaling = 0, LogarithmScaling = 1, None = 2 };
BOOST_DESCRIBE_ENUM(ScalingMode, LinearScaling, LogarithmScaling, None)

struct CameraScale {
    Engine::Ref<Engine::Camera> camera;
    float fieldOfView = 0;
};
BOOST_DESCRIBE_STRUCT(CameraScale, (), (camera, fieldOfView))

// The factor of `mode` for the present screen, with the ratio above
// (height / width / NORMAL_RESOLUTION: 1 on a portrait 16:9 screen); none
// when nothing changes. An unknown mode, a screen without size or an
// unusable logarithm base logs its error, the last two naming `owner`.
// Every scaler of the screen's shape (also the virtual cameras') shares it.
std::optional<float> ScreenScaleFactor(ScalingMode mode, float logBase, std::string_view owner);

class CameraScaler : public Engine::Behaviour {
public:
    static constexpr float NORMAL_RESOLUTION = 1.7777778f;

    std::vector<CameraScale> mainCameras;
    ScalingMode scalingMode = ScalingMode::LinearScaling;
    float logBase = 2;

    void SetScaleMultiplier(float multiplier);
    void SetScaledFov(Engine::Camera* camera, float fieldOfView);

    void Awake() override;

    BOOST_DESCRIBE_CLASS(CameraScaler, (), (mainCameras, scalingMode, logBase), (), ())

private:
    void Scale(Engine::Camera& camera) const;
};

}  // namespace FyrnCommon::Camera
