/*
 * Moves the main map camera and plays camera shows as a chain of delayed steps, from StartShow
 * through ShowArrived and ShowHeld to EndShow, one show at a time. isBlending and
 * showSomethingTween together mark the controller as busy: while busy it ignores a camera move but
 * queues a show. The running show's callbacks sit in members and are emptied as they run, so an
 * interruption runs just those still left. A callback may destroy this object, so steps that use
 * members after one first check a Ref to themselves.
 */
#include "world_map/map/map_camera_controller.hpp"

#include <utility>

#include "core/architecture/game_extensions.hpp"
#include "platform/camera_rig/virtual_camera_base.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace WorldMap {

namespace {
// Seconds added ahead of the blend wait of every show, even when the blend itself takes no time.
constexpr float kShowStartDelay = 0.1f;
}  // namespace

void MapCameraController::Inject(const Engine::DI::DiContainer& container) {
    // Without the manager in the container the pointer stays as it was, and Delay falls back to
    // plain tweens.
    if (auto* delayedCalls = container.TryResolve<Core::PausedDelayedCallsManager>()) Construct(delayedCalls);
}

void MapCameraController::Awake() {
    BaseCameraController<MapCameraController>::Awake();
    Core::GameExtensions::InjectSelf(this);
}

// Empties the stored callback before calling it, so it runs at most once and may itself store a
// new one in the same place. The explicit null is needed because a moved-from callback is not sure
// to be empty. The call comes last and uses no member, so it may destroy the controller.
void MapCameraController::Run(Callback& callback) {
    Callback call = std::move(callback);
    callback = nullptr;
    if (call) call();
}

Engine::TweenPtr MapCameraController::Delay(float seconds, std::function<void()> call) {
    Engine::TweenPtr tween = pausedDelayedCallsManager != nullptr
                                 ? pausedDelayedCallsManager->DelayedCall(seconds, std::move(call), false)
                                 : Engine::Tweens::DelayedCall(seconds, std::move(call), false);
    // The step lambdas capture a bare this, so each wait is tied to the game object instead of
    // running on its own.
    if (tween) tween->SetLink(gameObject());
    return tween;
}

void MapCameraController::SetCameraToLocation(Engine::Transform* holderTransform,
                                              const std::optional<CameraZoomInfo>& cameraZoomInfo) {
    Engine::CameraRig::VirtualCamera* camera = mainVirtualCamera.Get();
    // A refused move is dropped, not queued, so the caller has to ask again.
    if (isBlending || IsShowing() || !CanSetCameraToLocation || holderTransform == nullptr || camera == nullptr) return;
    const glm::vec3 location = holderTransform->position();
    // The height stays the camera's own: a location at x 10, z 5 with an offset of x 2, z -8 and a
    // camera at y 30 gives the target (12, 30, -3).
    const glm::vec3 target{location.x + cameraOffsetFromMapLocation.x, camera->transform()->position().y,
                           location.z + cameraOffsetFromMapLocation.z};
    if (!cameraZoomInfo) {
        camera->transform()->SetPosition(target);
        return;
    }
    // Set before the tween exists, so shows asked during the move go to the queue; the kill
    // handler clears it and starts the next one.
    isBlending = true;
    Engine::Ref<Engine::CameraRig::VirtualCamera> kept(camera);
    auto tween = Engine::TweenTo<glm::vec3>([kept] { return kept ? kept->transform()->position() : glm::vec3(0.0f); },
                                            [kept](const glm::vec3& position) {
                                                if (kept) kept->transform()->SetPosition(position);
                                            },
                                            target, cameraZoomInfo->duration);
    tween->SetEase(cameraZoomInfo->curve);
    tween->SetLink(gameObject());
    // The move's end lets the camera blend again; a camera destroyed
    // meanwhile is left alone.
    tween->OnKill([this, self = Engine::Ref<MapCameraController>(this)] {
        if (!self) return;
        moveTween.reset();
        isBlending = false;
        RunQueued();
    });
    moveTween = tween;
}

void MapCameraController::ShowTarget(Engine::Transform* target, float holdTime, Callback startShowCallback,
                                     Callback shownCallback, Callback callback) {
    // Zero is kept as a real hold time; just negative values take the default.
    if (holdTime < 0) holdTime = showSomethingHoldTime;
    Engine::CameraRig::VirtualCamera* camera = showSomethingVirtualCamera.Get();
    if (camera == nullptr) {
        // No show camera: nothing to show, but the caller hears every stage.
        Run(startShowCallback);
        Run(shownCallback);
        Run(callback);
        return;
    }
    camera->lookAt = Engine::Ref<Engine::Transform>(target);
    camera->follow = Engine::Ref<Engine::Transform>(target);
    ShowCamera(camera, true, holdTime, std::move(startShowCallback), std::move(shownCallback), std::move(callback),
               nullptr);
}

void MapCameraController::ShowCamera(Engine::CameraRig::VirtualCameraBase* camera, bool shouldReturnAfterHold,
                                     float holdTime, Callback startShowCallback, Callback shownCallback,
                                     Callback callback, Callback returnCallback) {
    ShowRequest request{Engine::Ref<Engine::CameraRig::VirtualCameraBase>(camera),
                        shouldReturnAfterHold,
                        holdTime,
                        std::move(startShowCallback),
                        std::move(shownCallback),
                        std::move(callback),
                        std::move(returnCallback)};
    // isBlending covers moves and the time inside a start callback, when no show step exists yet.
    if (isBlending || IsShowing()) {
        queuedShows.push_back(std::move(request));
        return;
    }
    StartShow(std::move(request));
}

void MapCameraController::StartShow(ShowRequest request) {
    Engine::CameraRig::VirtualCameraBase* camera = request.camera.Get();
    // Marks the controller busy before the start callback, so a show asked inside that callback is
    // queued instead of starting within this one.
    isBlending = true;
    Engine::Ref<MapCameraController> self(this);
    Run(request.startShowCallback);
    if (!self) return;
    showTargetCallback = std::move(request.callback);
    shownSomethingCallback = std::move(request.shownCallback);
    returnCameraCallback = std::move(request.returnCameraCallback);
    currentShowVirtualCamera = request.camera;
    if (camera != nullptr) camera->gameObject()->SetActive(true);
    const Engine::CameraRig::VirtualCameraBase* active = brain ? brain->ActiveVirtualCamera() : nullptr;
    // With no live camera the source name is empty, and with no brain the time is 0, so the show
    // arrives right after the start delay.
    const float blendIn = GetCameraBlendDefinition(active != nullptr ? active->Name() : std::string(),
                                                   camera != nullptr ? camera->Name() : std::string())
                              .time;
    const bool shouldReturn = request.shouldReturnAfterHold;
    const float holdTime = request.holdTime;
    // With a blend of 1.5 s and a hold of 2 s, ShowArrived runs at 0.1 + 1.5 = 1.6 s and ShowHeld
    // at 3.6 s. Both waits use the same member, so an interruption kills whichever is pending.
    showSomethingTween = Delay(kShowStartDelay, [this, blendIn, shouldReturn, holdTime] {
        showSomethingTween = Delay(blendIn, [this, shouldReturn, holdTime] { ShowArrived(shouldReturn, holdTime); });
    });
}

void MapCameraController::ShowArrived(bool shouldReturnAfterHold, float holdTime) {
    Engine::Ref<MapCameraController> self(this);
    showSomethingTween.reset();
    // The show step stays current while the shown callback runs, so a drag
    // inside it still ends the show.
    showSomethingTween = Delay(shouldReturnAfterHold ? holdTime : 0.0f,
                               [this, shouldReturnAfterHold] { ShowHeld(shouldReturnAfterHold); });
    Run(shownSomethingCallback);
}

void MapCameraController::ShowHeld(bool shouldReturnAfterHold) {
    showSomethingTween.reset();
    Engine::Ref<Engine::CameraRig::VirtualCameraBase> shown = currentShowVirtualCamera;
    currentShowVirtualCamera.Reset();
    if (shouldReturnAfterHold) {
        if (shown) shown->gameObject()->SetActive(false);
        Engine::CameraRig::VirtualCamera* main = mainVirtualCamera.Get();
        const float blendBack = GetCameraBlendDefinition(shown ? shown->Name() : std::string(),
                                                         main != nullptr ? main->Name() : std::string())
                                    .time;
        Callback onReturn = std::move(returnCameraCallback);
        returnCameraCallback = nullptr;
        // This wait is not kept in showSomethingTween, so EndShow follows at once and a queued
        // show may start before the return callback runs.
        if (onReturn) Delay(blendBack, std::move(onReturn));
    }
    EndShow();
}

void MapCameraController::EndShow() {
    // Cleared before the callback, so that callback can move the camera or start a show directly;
    // RunQueued then finds the controller busy and leaves the queue for later.
    isBlending = false;
    Engine::Ref<MapCameraController> self(this);
    Run(showTargetCallback);
    if (!self) return;
    RunQueued();
}

void MapCameraController::RunQueued() {
    if (queuedShows.empty() || isBlending || IsShowing()) return;
    ShowRequest next = std::move(queuedShows.front());
    // Removed before it starts, since its start callback may add further requests to the queue.
    queuedShows.pop_front();
    StartShow(std::move(next));
}

void MapCameraController::TryInterruptCurrentShowTarget() {
    if (!CanInterruptCurrentShowTarget || !IsShowing()) return;
    // The member is emptied before the kill, so IsShowing is already false when the callbacks
    // below run.
    Engine::TweenPtr step = std::move(showSomethingTween);
    showSomethingTween.reset();
    step->Kill();
    isBlending = false;
    if (Engine::CameraRig::VirtualCameraBase* shown = currentShowVirtualCamera.Get())
        shown->gameObject()->SetActive(false);
    currentShowVirtualCamera.Reset();
    Engine::Ref<MapCameraController> self(this);
    // Does nothing if the interruption comes during the hold, because ShowArrived has already run
    // and emptied this callback.
    Run(shownSomethingCallback);
    if (!self) return;
    Run(showTargetCallback);
    if (!self) return;
    Run(returnCameraCallback);
    if (!self) return;
    RunQueued();
}

Engine::CameraRig::CameraBlendDefinition MapCameraController::GetCameraBlendDefinition(
    const std::string& fromCameraName, const std::string& toCameraName) {
    // A zero-length cut keeps the callers' timing valid without a brain: their blend waits become
    // 0.
    if (!brain) {
        Engine::CameraRig::CameraBlendDefinition cut;
        cut.style = Engine::CameraRig::CameraBlendStyle::Cut;
        cut.time = 0;
        return cut;
    }
    return brain->LookupBlend(fromCameraName, toCameraName);
}

void MapCameraController::OnDestroy() {
    if (showSomethingTween) showSomethingTween->Kill();
    showSomethingTween.reset();
    if (moveTween) moveTween->Kill();
    moveTween.reset();
    // Requests still waiting here are dropped without running their callbacks.
    queuedShows.clear();
    BaseCameraController<MapCameraController>::OnDestroy();
}

}  // namespace WorldMap
