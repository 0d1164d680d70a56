#pragma once
// VirtualCameraScale: scales virtual cameras' fields of view for the
// screen's shape, once per camera, by the factor the rendering cameras'
// scaler uses (FyrnCommon::Camera::ScreenScaleFactor): the ratio is
// (screen height / screen width) / NORMAL_RESOLUTION, 1 on a portrait
// screen of the 16:9 reference shape. LinearScaling multiplies the lens's
// field of view by the ratio; LogarithmScaling leaves it when the ratio is
// below 1, else multiplies it by ln(ratio) / ln(logBase) + 1; None changes
// nothing; any other mode logs "There is no realization for this mode" and
// changes nothing. A screen without size, or a logarithm base not above 0
// or equal to 1, changes nothing either, with an error.
//
// Awake scales every camera of mainCameras in order, writes its resulting
// field of view into its entry and remembers it as scaled. SetScaledFov
// scales one more camera, once: a camera already scaled is left.
#include <boost/describe/class.hpp>
#include <unordered_set>
#include <vector>

#include "core/camera/camera_scaler.hpp"
#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Level {

struct VirtualCameraScaleInfo {
    Engine::Ref<Engine::CameraRig::VirtualCameraBase> camera;
    float fieldOfView = 0;
};
BOOST_DESCRIBE_STRUCT(VirtualCameraScaleInfo, (), (camera, fieldOfView))

class VirtualCameraScale : public Engine::Behaviour {
public:
    static constexpr float NORMAL_RESOLUTION = FyrnCommon::Camera::CameraScaler::NORMAL_RESOLUTION;

    std::vector<VirtualCameraScaleInfo> mainCameras;
    FyrnCommon::Camera::ScalingMode scalingMode = FyrnCommon::Camera::ScalingMode::LinearScaling;
    float logBase = 2;

    void Awake() override;
    void SetScaledFov(Engine::CameraRig::VirtualCameraBase* camera);
    bool IsScaled(const Engine::CameraRig::VirtualCameraBase* camera) const;

    BOOST_DESCRIBE_CLASS(VirtualCameraScale, (), (mainCameras, scalingMode, logBase), (), ())

private:
    void Scale(Engine::CameraRig::VirtualCameraBase& camera) const;

    std::unordered_set<const Engine::CameraRig::VirtualCameraBase*> scaledCameras;
};

}  // namespace Level
