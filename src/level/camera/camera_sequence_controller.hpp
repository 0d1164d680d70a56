#pragma once
// CameraSequenceController: plays an authored chain of cameras over the
// game camera (a scene singleton).
//   SetupCamerasSequence(settings, callback): a waiting end is dropped; the
//   game camera's active camera is disabled; the blend list is activated and
//   enabled; touch input is held off. Each frame while it runs: once the list
//   is not blending and its live child is its last camera, after
//   delayForDisableAfterEnd seconds the list is disabled, the game camera's
//   active camera enabled again, and the end step waits for the brain to
//   finish blending back (AddCameraChangedCallback).
//   End step: the game camera's active camera is enabled, touch input
//   released, the callback run.
//   StopCameraSequence(): the list is disabled and the end step runs at once.
// A controller destroyed during a sequence releases the touch input it held.
#include <boost/describe/class.hpp>
#include <functional>

#include "core/singleton/singleton.hpp"
#include "level/model/camera_sequence_settings.hpp"
#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Level {

class CameraSequenceController : public FyrnCommon::Singleton::Singleton<CameraSequenceController> {
public:
    void SetupCamerasSequence(const CameraSequenceSettings& settings, std::function<void()> callback);
    void StopCameraSequence();
    bool IsStarted() const { return isStarted; }

    void Update() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(CameraSequenceController, (), (), (), ())

private:
    struct SequenceInfo {
        CameraSequenceSettings currentCameraSequenceSettings;
        std::function<void()> endCallback;
    };

    void EndStep();
    void SetGameCameraEnabled(bool enabled);

    SequenceInfo currentSequenceInfo;
    Engine::TweenPtr stayTween;
    Engine::Ref<Engine::CameraRig::VirtualCameraBase> lastCamera;
    bool isStarted = false;
    bool holdsInput = false;
};

}  // namespace Level
