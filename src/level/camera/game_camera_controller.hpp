#pragma once
// GameCameraController: the camera of a game level. It owns the level's
// virtual cameras (the main follow camera, two cameras that fly to a point
// of interest, the brain that blends between them), keeps the player framed
// through a target group, shows queued points of interest while the player
// stands still, shakes the view, tells the game when a change of camera has
// finished, and decides whether the camera freezes while the game's update
// is locked. Reached from everywhere through CameraInstance.
//
// Showing a target (ShowTarget):
//   1. while updates are locked and the camera pauses with them, the request
//      waits and is shown when updates resume; one made while another waits
//      is queued behind it;
//   2. while a show runs, the request is queued;
//   3. else the player loses control (the playable character may not move
//      and the on-screen joystick is released), a hold time below 0 becomes
//      showSomethingHoldTime;
//   4. of the two show cameras the one not in use is taken (with none in use
//      showSomethingCamera, unless the brain is blending away from it, then
//      its clone "ShowSomethingCameraForQueue"); the other is deactivated,
//      the chosen one follows and looks at the target with priority
//      SHOW_TARGET_CAMERA_PRIORITY and is activated, so the brain blends to
//      it;
//   5. the blend in (from the brain's active camera to showSomethingCamera's
//      name) and the blend back (the other way) are looked up in the brain;
//   6. startShowCallback runs;
//   7. after 0.1 s and then the blend-in time, shownCallback runs; after the
//      hold time:
//   8. the player has control again, callback runs, the show is over;
//   9. queued requests are taken in order: one for another target is shown
//      from step 3; one for the same target runs its shownCallback and
//      callback at once and the next is taken;
//  10. with none left both show cameras are deactivated and, after the blend
//      back, the view is reported back on the main camera.
// Each wait is a delayed call linked to the controller: on game time paused
// with the update lock while ShouldPauseWithUpdateManager, else on real
// time. A target destroyed before its show starts ends the request at once
// with its callbacks. TryInterruptCurrentShowTarget ends a show at once:
// the pending step is dropped, the queue emptied (its callbacks never run),
// the show cameras deactivated, the player given control, then the show's
// shown callback (if it has not run) and its callback run.
//
// End of a change (after every frame, after the brain's step): while a
// change is reported pending (IsBlending; set when the brain tells of a new
// live camera) and the brain has a camera and no blend running,
// the level's camera field (OcclusionField), when one exists, fits itself to
// the new view and OnCameraChangeEnded is raised, then the callbacks of
// AddCameraChangedCallback run once; then on the main camera the view is
// reported back (OnCameraChangedOnMain, then the callbacks of
// AddCameraChangedToMainCallback, once, and IsBlending becomes false),
// elsewhere OnCameraChangedOnAdditional is raised, every frame until the
// view is back on the main camera. The two static registrations are ignored
// while no camera controller exists.
//
// Pausing: EnableIndependentUpdate(id) and DisableIndependentUpdate(id)
// count owners (the same owner twice needs two disables); with any, the
// camera keeps running while updates are locked. The rule, applied when
// the count leaves or reaches zero and on every change of the lock: updates
// running: the rig's time step is the frame's and a pending show step runs;
// locked and pausing: the rig is frozen (time-step override 0) and the
// pending show step paused; locked and independent: nothing changes.
//
// ShakeCurrentCamera(shakeTime, shakeAmplitude) shakes the active camera's
// noise for shakeTime seconds of real time (timer id SHAKE_ID); ResetCamera
// and a change of active camera end it.
//
// Debug cameras: the presets' cameras start inactive with the main camera's
// priority. With the developer tools, ChangeOnNextDebugOrMainCamera makes
// the next preset's camera the main camera (the player then moves in its
// space when shouldMoveUnitInLocalSpace, the camera follows and looks at the
// player when isNeedChangeFollowTargetOnCharacter, and the player turns at
// overridenUnitRotationSpeed when it is above 0, else at its normal speed);
// past the last preset the scene's main camera is back, with the player's
// normal movement and turning speed. The player is the playable character
// (PlayableCharacterInitializer), its movement the scene's player movement
// level controllers; without them nothing of the player changes. A preset
// without a camera logs an error and leaves the view as it is.
//
// Rules that keep every show's callbacks running:
// - A show asked while updates are locked and the camera not independent
//   waits and is shown when updates resume, so its callers are called back.
// - The wait for the blend back is not the show's pending step: a show asked
//   during it starts at once rather than joining a queue no one drains.
#include <boost/describe/class.hpp>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "level/camera/base_camera_controller.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/camera_target_group.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/destruction_watch.hpp"
#include "platform/util/static_reset.hpp"

namespace Level {

class CameraZoomSpeedBased;

struct ShowSomethingInfo {
    Engine::Ref<Engine::Transform> target;
    float holdTime = 0;
    std::function<void()> startShowCallback;
    std::function<void()> shownCallback;
    std::function<void()> callback;
};

// A debug camera and what it changes of the player while it is the main one.
struct DebugCameraInfo {
    Engine::Ref<Engine::CameraRig::VirtualCamera> virtualCamera;
    bool isNeedChangeFollowTargetOnCharacter = false;
    bool shouldMoveUnitInLocalSpace = false;
    float overridenUnitRotationSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(DebugCameraInfo, (),
                      (virtualCamera, isNeedChangeFollowTargetOnCharacter, shouldMoveUnitInLocalSpace,
                       overridenUnitRotationSpeed))

class GameCameraController : public BaseCameraController<GameCameraController>, public Engine::DI::IInjectable {
public:
    static constexpr float PREVENTING_START_CAMERA_WRONG_POSITION = 0.1f;
    static constexpr int SHOW_TARGET_CAMERA_PRIORITY = 100;
    static constexpr float CAMERA_DELTA_TIME_OVERRIDE_ENABLED = -1;
    static constexpr float CAMERA_DELTA_TIME_OVERRIDE_DISABLED = 0;
    static constexpr const char* SHAKE_ID = "shake";

    Engine::Ref<Engine::CameraRig::CameraBrain> brain;
    std::vector<DebugCameraInfo> debugCameraPresets;
    Engine::Ref<Engine::CameraRig::VirtualCamera> showSomethingCamera;
    Engine::Ref<Engine::CameraRig::CameraTargetGroup> targetGroup;
    float showSomethingHoldTime = 2;
    Engine::Ref<Engine::Transform> target;

    static Engine::Event<>& OnCameraChangedOnMain() { return Events().main; }
    static Engine::Event<>& OnCameraChangedOnAdditional() { return Events().additional; }
    static Engine::Event<Engine::CameraRig::VirtualCamera*>& OnMainCameraChanged() { return Events().mainCamera; }
    static Engine::Event<>& OnCameraChangeEnded() { return Events().changeEnded; }
    static void AddCameraChangedCallback(Callback callback);
    static void AddCameraChangedToMainCallback(Callback callback);

    ~GameCameraController() override;

    void Inject(const Engine::DI::DiContainer& container) override;

    // ---- shows
    void ShowTarget(Engine::Transform* target, float holdTime, Callback startShowCallback, Callback shownCallback,
                    Callback callback) override;
    void ShowTarget(const glm::vec3& position, float holdTime, Callback callback);
    void TryInterruptCurrentShowTarget() override;
    bool IsShowing() const { return showSomethingTween != nullptr; }
    int QueuedShowsCount() const { return static_cast<int>(nextsShowSomething.size()); }

    // ---- shakes
    using BaseCameraController<GameCameraController>::ShakeCurrentCamera;
    void ShakeCurrentCamera(float shakeTime, float shakeAmplitude);
    void ResetCamera();

    // ---- pausing
    void EnableIndependentUpdate(const void* id);
    void DisableIndependentUpdate(const void* id);
    bool ShouldPauseWithUpdateManager() const { return shouldPauseWithUpdateManager; }

    // ---- cameras
    void AddToCameraWatch(Engine::Transform* point, float weight, float radius);
    void RemoveFromCameraWatch(Engine::Transform* point);
    void SetMainCharacter(Engine::Transform* mainCharacter);
    void ResetCameraPosition();
    void EnableCurrentVirtualCamera();
    void DisableCurrentVirtualCamera();
    Engine::CameraRig::VirtualCamera* ChangeVirtualCamera(Engine::CameraRig::VirtualCamera* virtualCamera,
                                                          Engine::CameraRig::VirtualCamera* newVirtualCamera);
    bool IsInCameraBounds(const glm::vec3& worldPosition) const;
    bool IsInCameraBounds(const glm::vec3& worldPosition, const glm::vec4& bounds) const;

    Engine::CameraRig::VirtualCamera* CurrentVirtualCamera() const;
    bool IsCurrentCameraMain() const;
    Engine::CameraRig::VirtualCamera* CurrentMainVirtualCamera() const { return currentMainVirtualCamera.Get(); }
    void SetMainVirtualCamera(Engine::CameraRig::VirtualCamera* camera);
    Engine::CameraRig::VirtualCamera* CurrentActiveVirtualCamera() const { return currentActiveVirtualCamera.Get(); }
    Engine::CameraRig::VirtualCamera* ShowSomethingCameraForQueue() const { return showSomethingCameraForQueue.Get(); }
    Engine::Transform* ShowSomethingPoint() const { return showSomethingPoint.Get(); }
    void OnCameraChanged() { isBlending = true; }
#if HF_DEVELOPER_TOOLS
    // ---- debug cameras
    void ChangeOnNextDebugOrMainCamera();
    int DebugCameraIndex() const { return debugCameraIndex; }
#endif

    void Awake() override;
    void Start() override;
    // The end of a change: after every frame, once the brains have made their step.
    void AfterCameraUpdate();
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(GameCameraController, (BaseCameraController<GameCameraController>),
                         (brain, debugCameraPresets, showSomethingCamera, targetGroup, showSomethingHoldTime, target),
                         (), ())

private:
    struct StaticEvents {
        Engine::Event<> main;
        Engine::Event<> additional;
        Engine::Event<Engine::CameraRig::VirtualCamera*> mainCamera;
        Engine::Event<> changeEnded;
        std::vector<Callback> changedCallbacks;
        std::vector<Callback> toMainCallbacks;
    };
    static StaticEvents& Events() {
        static StaticEvents events;
        static const bool registered = Engine::StaticReset::Register([] {
            events.main.Clear();
            events.additional.Clear();
            events.mainCamera.Clear();
            events.changeEnded.Clear();
            events.changedCallbacks.clear();
            events.toMainCallbacks.clear();
        });
        (void)registered;
        return events;
    }

    void Create();
    void StartShow(ShowSomethingInfo info);
    void AfterShown(float holdTime);
    void EndShow();
    void DrainQueue(const Engine::Transform* shownTarget);
    void OnCameraBackToMain();
    void SetActiveCamera(Engine::CameraRig::VirtualCamera* camera);
    void ApplyPauseRule(bool canUpdate);
    void UpdateManager_OnCanUpdateChange(bool canUpdate);
    Engine::TweenPtr Wait(float seconds, std::function<void()> then);
    void SetShowCamerasActive(bool active);
    void KillTweens();
    void RunAtOnce(ShowSomethingInfo& info);
    // The playable character may move or not; losing control also releases
    // the on-screen joystick as a lifted finger would.
    static void SetPlayerControl(bool canMove);
    CameraZoomSpeedBased* ZoomExtension();
    Engine::CameraRig::CameraOverlayImage* Overlay() const override;

    Engine::Ref<Engine::CameraRig::VirtualCamera> currentMainVirtualCamera;
    Engine::Ref<Engine::CameraRig::VirtualCamera> currentActiveVirtualCamera;
    Engine::Ref<Engine::CameraRig::VirtualCamera> showSomethingCameraForQueue;
    Engine::Ref<Engine::CameraRig::VirtualCamera> currentShowSomethingVirtualCamera;
    Engine::Ref<CameraZoomSpeedBased> zoomExtension;
    Engine::Ref<Engine::Transform> showSomethingPoint;
    Engine::TweenPtr showSomethingTween;
    Engine::TweenPtr backToMainTween;
    Engine::TweenPtr resetPositionTween;
    Callback showTargetCallback;
    Callback somethingShownCallback;
    std::optional<ShowSomethingInfo> currentShowSomethingInfo;
    std::optional<ShowSomethingInfo> waitingWhileLocked;
    std::deque<ShowSomethingInfo> nextsShowSomething;
    Engine::CameraRig::CameraBlendDefinition blendIn;
    Engine::CameraRig::CameraBlendDefinition blendBack;
    std::vector<const void*> lockUpdateIds;
    int debugCameraIndex = -1;
    float defaultPlayerRotationSpeedDebug = -1;
    bool shouldPauseWithUpdateManager = true;
    Engine::Subscription canUpdateChange;
    Engine::Subscription cameraActivated;
    int afterFrameHook = 0;
    Engine::DestructionWatch watch;
};

}  // namespace Level
