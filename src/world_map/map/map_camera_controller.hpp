#pragma once
// MapCameraController: the camera controller of the map scene, on its
// camera rig (main virtual camera, rendering camera and brain).
//
// SetCameraToLocation(holder, zoomInfo) moves the main virtual camera over a
// location: the location's x and z plus the offset's, at the camera's own
// height; at once without zoom info, else over the info's duration with its
// curve (the camera counts as blending meanwhile). Nothing while the camera
// blends or shows, while CanSetCameraToLocation is off, or for no holder.
//
// ShowCamera shows another virtual camera and comes back:
// 1. startShowCallback runs and the camera's object is activated;
// 2. after 0.1 s and the brain's blend time from its live camera to the
//    shown one (GetCameraBlendDefinition by names), shownCallback runs;
// 3. after holdTime (when returning; else at once) the shown camera is
//    forgotten; when returning it is deactivated and, after the blend time
//    back to the main virtual camera, returnCameraCallback runs (that last
//    wait cannot be interrupted);
// 4. the camera stops blending and `callback` runs.
// The waits of steps 2 and 3 are the show step, delayed calls that pause
// with the update lock. A show asked while another show or a move runs
// waits in a queue and starts when that one ends, so its callbacks run in
// their turn (a caller waiting for them is never left waiting).
// ShowTarget points the show camera at a target (look-at and follow) and
// shows it with a return after the hold (a negative hold: the default).
//
// TryInterruptCurrentShowTarget (a drag of the map): while
// CanInterruptCurrentShowTarget and a show step plays, the step is killed,
// the camera stops blending, the shown camera is deactivated, and the
// shown, show-target and return callbacks still set run; then the queue
// goes on.
#include <boost/describe/class.hpp>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "level/camera/base_camera_controller.hpp"
#include "platform/camera_rig/camera_blend.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "world_map/model/camera_zoom_info.hpp"

namespace WorldMap {

class MapCameraController : public Level::BaseCameraController<MapCameraController>, public Engine::DI::IInjectable {
public:
    // The paused delayed calls of the scene container.
    void Inject(const Engine::DI::DiContainer& container) override;

    Engine::Ref<Engine::CameraRig::CameraBrain> brain;
    glm::vec3 cameraOffsetFromMapLocation{0.0f};
    Engine::Ref<Engine::CameraRig::VirtualCamera> showSomethingVirtualCamera;
    float showSomethingHoldTime = 2;

    bool CanSetCameraToLocation = true;
    bool CanInterruptCurrentShowTarget = true;

    Engine::CameraRig::VirtualCamera* VirtualCamera() const { return mainVirtualCamera.Get(); }
    bool IsBlending() const override { return isBlending; }
    // A show step plays.
    bool IsShowing() const { return static_cast<bool>(showSomethingTween); }
    std::size_t QueuedShowsCount() const { return queuedShows.size(); }

    void SetCameraToLocation(Engine::Transform* holderTransform, const std::optional<CameraZoomInfo>& cameraZoomInfo);
    void TryInterruptCurrentShowTarget() override;
    void ShowTarget(Engine::Transform* target, float holdTime, Callback startShowCallback, Callback shownCallback,
                    Callback callback) override;
    void ShowCamera(Engine::CameraRig::VirtualCameraBase* camera, bool shouldReturnAfterHold, float holdTime,
                    Callback startShowCallback, Callback shownCallback, Callback callback,
                    Callback returnCameraCallback);
    // The brain's blend for the pair of names (its wildcard matching any
    // camera), else its default; a cut without a brain.
    Engine::CameraRig::CameraBlendDefinition GetCameraBlendDefinition(const std::string& fromCameraName,
                                                                      const std::string& toCameraName);

    BOOST_DESCRIBE_CLASS(MapCameraController, (Level::BaseCameraController<MapCameraController>), (),
                         (brain, cameraOffsetFromMapLocation, showSomethingVirtualCamera, showSomethingHoldTime), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ShowRequest {
        Engine::Ref<Engine::CameraRig::VirtualCameraBase> camera;
        bool shouldReturnAfterHold = true;
        float holdTime = 0;
        Callback startShowCallback, shownCallback, callback, returnCameraCallback;
    };

    void StartShow(ShowRequest request);
    void ShowArrived(bool shouldReturnAfterHold, float holdTime);
    void ShowHeld(bool shouldReturnAfterHold);
    void EndShow();
    void RunQueued();
    Engine::TweenPtr Delay(float seconds, std::function<void()> call);
    static void Run(Callback& callback);

    Engine::TweenPtr showSomethingTween;
    Engine::TweenPtr moveTween;
    Engine::Ref<Engine::CameraRig::VirtualCameraBase> currentShowVirtualCamera;
    Callback showTargetCallback;
    Callback shownSomethingCallback;
    Callback returnCameraCallback;
    std::deque<ShowRequest> queuedShows;
};

}  // namespace WorldMap
