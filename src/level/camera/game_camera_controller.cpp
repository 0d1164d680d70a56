/*
 * Directs the scene's cameras: which one is active, short shows of a target, and what runs when a
 * camera change ends. A show goes from ShowTarget through StartShow, AfterShown and EndShow to
 * DrainQueue, which starts the next queued show or the return. showSomethingTween carries the show
 * from stage to stage and, by being set, marks that one is running. AfterCameraUpdate watches the
 * brain from a frame hook and reports the end of a change. Callbacks may destroy the controller or
 * ask for another show, so the show steps empty their stored callbacks before calling them and
 * check the state again before going on.
 */
#include "level/camera/game_camera_controller.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/architecture/game_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "level/camera/camera_zoom_speed_based.hpp"
#include "level/controllers/player_movement_level_controller.hpp"
#include "level/presets/occlusion_field.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/value_tween.hpp"
#include "units/main_character.hpp"
#include "units/playable_character_initializer.hpp"
#include "windows/floating_joystick.hpp"

namespace Level {

using Engine::CameraRig::CameraBrain;
using Engine::CameraRig::VirtualCamera;

namespace {

bool CanUpdate() { return Core::UpdateManager::Instance()->CanUpdate(); }

// The character the player controls, or none.
Units::MainCharacter* PlayableCharacter() {
    const Units::PlayableCharacterInitializer* playable = Units::PlayableCharacterInitializer::PlayableCharacter();
    return playable != nullptr ? playable->GetMainCharacter() : nullptr;
}

// After the camera brains (500), before the canvases (900).
constexpr int kAfterCameraUpdateOrder = 600;

}  // namespace

// ---- statics

void GameCameraController::AddCameraChangedCallback(Callback callback) {
    // An empty callback, or one given while there is no camera controller, is dropped and not kept
    // for a later controller.
    if (!callback || !SingleCameraController::IsInstanceExist()) return;
    Events().changedCallbacks.push_back(std::move(callback));
}

void GameCameraController::AddCameraChangedToMainCallback(Callback callback) {
    if (!callback || !SingleCameraController::IsInstanceExist()) return;
    Events().toMainCallbacks.push_back(std::move(callback));
}

void GameCameraController::SetPlayerControl(bool canMove) {
    if (Units::MainCharacter* character = PlayableCharacter()) character->CanMove = canMove;
    if (canMove) return;
    // Taking control away also lifts the joystick's pointer, so a drag in progress ends with it;
    // giving control back needs only the flag.
    if (Windows::FloatingJoystick* joystick = Windows::FloatingJoystick::Instance()) joystick->ForcePointerUp();
}

// ---- life

GameCameraController::~GameCameraController() {
    // Covers a controller that goes without OnDestroy: the hook captures this and must not outlive
    // it. OnDestroy sets the handle to 0, so the hook is not removed twice.
    KillTweens();
    if (afterFrameHook != 0) Engine::FrameDriver::RemoveHook(afterFrameHook);
}

void GameCameraController::Inject(const Engine::DI::DiContainer& container) {
    // Without a manager in the container the pointer stays as it was, and Wait falls back to plain
    // delayed calls.
    if (auto* delayedCalls = container.TryResolve<Core::PausedDelayedCallsManager>()) Construct(delayedCalls);
}

void GameCameraController::Awake() {
    BaseCameraController<GameCameraController>::Awake();
    // Starts true so that the first frame with a settled brain counts as the end of a change;
    // AfterCameraUpdate does nothing while it is false.
    isBlending = true;
    Core::GameExtensions::InjectSelf(this);
    Create();
}

void GameCameraController::Create() {
    CameraBrain::SetGlobalTimeStepOverride(CAMERA_DELTA_TIME_OVERRIDE_ENABLED);
    SetMainVirtualCamera(mainVirtualCamera.Get());
    // A child point that stands in as the target when a bare position is to be shown.
    Engine::GameObject* point = Engine::GameObject::Create("ShowSomethingPoint");
    point->transform()->SetParent(transform(), false);
    showSomethingPoint = point->transform();
    if (VirtualCamera* show = showSomethingCamera.Get()) {
        // A second show camera lets one show blend into the next, since a blend needs two
        // different cameras. Its own name matters in StartShow, where blends are looked up by
        // name.
        VirtualCamera* clone = Engine::Instantiate(show, show->transform()->parent());
        if (clone != nullptr) {
            clone->gameObject()->SetName("ShowSomethingCameraForQueue");
            showSomethingCameraForQueue = clone;
        }
    }
    SetShowCamerasActive(false);
    SetActiveCamera(currentMainVirtualCamera.Get());
    ResetCameraPosition();
    const int mainPriority = mainVirtualCamera ? mainVirtualCamera->priority : 0;
    for (const DebugCameraInfo& preset : debugCameraPresets) {
        if (VirtualCamera* debugCamera = preset.virtualCamera.Get()) {
            debugCamera->gameObject()->SetActive(false);
            debugCamera->priority = mainPriority;
        }
    }
    // The guard keeps it to one hook. Running after the brains, it reads this frame's blend state
    // and not the last one's.
    if (afterFrameHook == 0)
        afterFrameHook = Engine::FrameDriver::AddHook(Engine::FrameHook::LateUpdate, kAfterCameraUpdateOrder,
                                                      [this] { AfterCameraUpdate(); });
    canUpdateChange =
        Core::UpdateManager::OnCanUpdateChange().Subscribe([this](bool can) { UpdateManager_OnCanUpdateChange(can); });
    if (CameraBrain* rig = brain.Get())
        cameraActivated =
            rig->OnCameraActivated().Subscribe([this](Engine::CameraRig::VirtualCameraBase*,
                                                      Engine::CameraRig::VirtualCameraBase*) { OnCameraChanged(); });
}

void GameCameraController::Start() {}

void GameCameraController::OnDestroy() {
    BaseCameraController<GameCameraController>::OnDestroy();
    KillTweens();
    canUpdateChange.Reset();
    cameraActivated.Reset();
    if (afterFrameHook != 0) Engine::FrameDriver::RemoveHook(afterFrameHook);
    afterFrameHook = 0;
    // The override is global, so a controller destroyed during a pause must not leave the paused
    // value behind for the next scene's cameras.
    CameraBrain::SetGlobalTimeStepOverride(CAMERA_DELTA_TIME_OVERRIDE_ENABLED);
}

void GameCameraController::KillTweens() {
    // Walks pointers to the members, not copies, so that the members themselves end up empty; an
    // empty showSomethingTween is what marks that no show is running.
    for (Engine::TweenPtr* tween : {&showSomethingTween, &backToMainTween, &resetPositionTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
    // The timer of the two-argument shake is kept in no member and can be reached only by its id.
    Engine::Tweens::Kill(SHAKE_ID);
}

// ---- cameras

void GameCameraController::SetMainVirtualCamera(VirtualCamera* camera) {
    // Only currentMainVirtualCamera changes here. mainVirtualCamera keeps the authored camera,
    // which is how the debug cycle finds its way back.
    VirtualCamera* previous = currentMainVirtualCamera.Get();
    if (previous != nullptr && previous != camera) previous->gameObject()->SetActive(false);
    // The cached zoom extension belongs to the previous camera; dropping it makes ZoomExtension
    // look on the new one.
    if (previous != camera || !currentMainVirtualCamera.IsSet()) zoomExtension.Reset();
    currentMainVirtualCamera = camera;
    if (camera != nullptr) camera->gameObject()->SetActive(true);
    OnMainCameraChanged().Raise(camera);
}

Engine::CameraRig::CameraOverlayImage* GameCameraController::Overlay() const {
    // Uses the current main camera, unlike the base class, so a fade still finds its overlay after
    // a switch to a debug camera.
    VirtualCamera* camera = currentMainVirtualCamera.Get();
    return camera != nullptr ? camera->gameObject()->GetComponent<Engine::CameraRig::CameraOverlayImage>() : nullptr;
}

CameraZoomSpeedBased* GameCameraController::ZoomExtension() {
    // Only a found extension is cached; while the camera has none, the lookup is repeated on the
    // next call.
    if (!zoomExtension) {
        if (VirtualCamera* camera = currentMainVirtualCamera.Get())
            zoomExtension = camera->gameObject()->GetComponent<CameraZoomSpeedBased>();
    }
    return zoomExtension.Get();
}

void GameCameraController::SetActiveCamera(VirtualCamera* camera) {
    VirtualCamera* previous = currentActiveVirtualCamera.Get();
    if (previous != camera) {
        if (previous != nullptr) {
            // Must come before currentActiveVirtualCamera is replaced, because ResetCamera stops
            // the shake of whichever camera is active. Later it would reset the new camera and
            // leave the old one with its noise gain.
            ResetCamera();
            previous->SetEnabled(false);
        }
    }
    currentActiveVirtualCamera = camera;
    // Also runs when the same camera is set again, which turns it back on if it was disabled.
    if (camera != nullptr) camera->SetEnabled(true);
}

void GameCameraController::AddToCameraWatch(Engine::Transform* point, float weight, float radius) {
    if (Engine::CameraRig::CameraTargetGroup* group = targetGroup.Get()) group->AddMember(point, weight, radius);
}

void GameCameraController::RemoveFromCameraWatch(Engine::Transform* point) {
    if (Engine::CameraRig::CameraTargetGroup* group = targetGroup.Get()) group->RemoveMember(point);
}

void GameCameraController::SetMainCharacter(Engine::Transform* mainCharacter) {
    if (CameraZoomSpeedBased* zoom = ZoomExtension()) zoom->SetTarget(mainCharacter);
}

void GameCameraController::ResetCameraPosition() {
    if (resetPositionTween) resetPositionTween->Kill();
    // The tweened value is ignored. The tween serves only as a ticker that keeps marking the
    // camera's previous state invalid for the length of PREVENTING_START_CAMERA_WRONG_POSITION.
    auto mark = [this](const float&) {
        if (VirtualCamera* camera = currentMainVirtualCamera.Get()) camera->SetPreviousStateInvalid();
    };
    auto tween = std::make_shared<Engine::ValueTween<float>>([] { return 0.0f; }, mark, 1.0f,
                                                             PREVENTING_START_CAMERA_WRONG_POSITION);
    tween->ChangeStartValue(0.0f);
    tween->SetLink(gameObject());
    Engine::Tweens::Add(tween);
    resetPositionTween = tween;
    // Marks the state at once as well, without waiting for the tween's first step.
    if (VirtualCamera* camera = currentMainVirtualCamera.Get()) camera->SetPreviousStateInvalid();
}

void GameCameraController::EnableCurrentVirtualCamera() {
    if (VirtualCamera* camera = currentActiveVirtualCamera.Get()) camera->SetEnabled(true);
}

void GameCameraController::DisableCurrentVirtualCamera() {
    if (VirtualCamera* camera = currentActiveVirtualCamera.Get()) camera->SetEnabled(false);
}

VirtualCamera* GameCameraController::ChangeVirtualCamera(VirtualCamera* virtualCamera,
                                                         VirtualCamera* newVirtualCamera) {
    if (virtualCamera == newVirtualCamera) return virtualCamera;
    // Only the replacement of the active camera becomes active. A replacement for an idle one is
    // given its targets and returned, but the view stays where it is.
    bool wasActive = virtualCamera != nullptr && virtualCamera == currentActiveVirtualCamera.Get();
    if (virtualCamera != nullptr) virtualCamera->SetEnabled(false);
    if (newVirtualCamera != nullptr) {
        newVirtualCamera->follow = target;
        newVirtualCamera->lookAt = target;
    }
    if (wasActive) SetActiveCamera(newVirtualCamera);
    return newVirtualCamera;
}

bool GameCameraController::IsInCameraBounds(const glm::vec3& worldPosition) const {
    // The whole viewport, from corner (0, 0) to corner (1, 1).
    return IsInCameraBounds(worldPosition, glm::vec4(0, 0, 1, 1));
}

bool GameCameraController::IsInCameraBounds(const glm::vec3& worldPosition, const glm::vec4& bounds) const {
    const Engine::Camera* camera = MainCamera();
    if (camera == nullptr) return false;
    glm::vec3 viewport = camera->WorldToViewportPoint(worldPosition);
    // The bounds hold min x, min y, max x, max y, and a point on an edge is outside: with (0.1,
    // 0.1, 0.9, 0.9), x = 0.1 fails and x = 0.5 passes.
    return viewport.x > bounds.x && viewport.y > bounds.y && viewport.x < bounds.z && viewport.y < bounds.w;
}

VirtualCamera* GameCameraController::CurrentVirtualCamera() const {
    CameraBrain* rig = brain.Get();
    // Gives none when the brain's active camera is of another kind than VirtualCamera.
    return rig != nullptr ? dynamic_cast<VirtualCamera*>(rig->ActiveVirtualCamera()) : nullptr;
}

bool GameCameraController::IsCurrentCameraMain() const {
    CameraBrain* rig = brain.Get();
    // Without a brain the main camera is taken to be current. Otherwise the comparison is with the
    // authored main camera, so a debug camera counts as an additional one.
    if (rig == nullptr) return true;
    VirtualCamera* main = mainVirtualCamera.Get();
    return main != nullptr && rig->ActiveVirtualCamera() == main;
}

// ---- debug cameras

#if HF_DEVELOPER_TOOLS
void GameCameraController::ChangeOnNextDebugOrMainCamera() {
    Units::MainCharacter* player = PlayableCharacter();
    ++debugCameraIndex;
    // The player's own speed is read once, while the stored value is still negative, so a preset's
    // speed is not later mistaken for the default.
    if (defaultPlayerRotationSpeedDebug < 0 && player != nullptr)
        defaultPlayerRotationSpeedDebug = player->RotationSpeed();
    auto setRotationSpeed = [player](float speed) {
        if (player != nullptr && speed >= 0) player->SetRotationSpeed(speed);
    };
    auto setLocalMovement = [](bool isLocal) {
        for (PlayerMovementLevelController* movement : Engine::FindObjectsByType<PlayerMovementLevelController>())
            movement->SetIsLocalMovement(isLocal);
    };
    // Past the last preset the cycle returns to the main camera: with two presets, index 2 becomes
    // -1, and the next call shows preset 0 again.
    if (debugCameraIndex >= static_cast<int>(debugCameraPresets.size())) {
        debugCameraIndex = -1;
        SetMainVirtualCamera(mainVirtualCamera.Get());
        setLocalMovement(false);
        setRotationSpeed(defaultPlayerRotationSpeedDebug);
        return;
    }
    const DebugCameraInfo& preset = debugCameraPresets[static_cast<std::size_t>(debugCameraIndex)];
    VirtualCamera* debugCamera = preset.virtualCamera.Get();
    // The index has already moved on, so the next call goes past this preset and does not stick on
    // it.
    if (debugCamera == nullptr) {
        Engine::Log::Error("GameCameraController of " + gameObject()->name() + ": debug camera " +
                           std::to_string(debugCameraIndex) + " has no camera");
        return;
    }
    SetMainVirtualCamera(debugCamera);
    setLocalMovement(preset.shouldMoveUnitInLocalSpace);
    if (preset.isNeedChangeFollowTargetOnCharacter) {
        Engine::Transform* character = player != nullptr ? player->transform() : nullptr;
        debugCamera->follow = character;
        debugCamera->lookAt = character;
    }
    // An override of 0 or less means the player's default speed; if that was never read it is
    // still negative and setRotationSpeed leaves the speed alone.
    setRotationSpeed(preset.overridenUnitRotationSpeed > 0 ? preset.overridenUnitRotationSpeed
                                                           : defaultPlayerRotationSpeedDebug);
}
#endif

// ---- shakes

void GameCameraController::ShakeCurrentCamera(float shakeTime, float shakeAmplitude) {
    // An earlier timer must go first, or it would silence the new shake midway: a 2 s shake
    // followed after 1 s by another 2 s shake would go quiet after 1 s of the second. This
    // overload works on the active camera and leaves IsShakeWorking and the shake-ended callbacks
    // alone.
    Engine::Tweens::Kill(SHAKE_ID);
    VirtualCamera* camera = currentActiveVirtualCamera.Get();
    auto* noise = camera != nullptr ? camera->gameObject()->GetComponent<Engine::CameraRig::CameraNoise>() : nullptr;
    if (noise == nullptr) return;
    noise->amplitudeGain = shakeAmplitude;
    // The timer holds a Ref to the noise, so it does nothing if that camera is gone by then.
    Engine::Ref<Engine::CameraRig::CameraNoise> shaking(noise);
    Engine::TweenPtr timer = Engine::Tweens::DelayedCall(
        shakeTime,
        [shaking] {
            if (shaking) shaking->amplitudeGain = 0;
        },
        true);
    timer->SetId(SHAKE_ID);
    timer->SetLink(gameObject());
}

void GameCameraController::ResetCamera() {
    // With the timer gone nothing else would bring the gain back to 0, so that is done here.
    Engine::Tweens::Kill(SHAKE_ID);
    VirtualCamera* camera = currentActiveVirtualCamera.Get();
    if (camera == nullptr) return;
    if (auto* noise = camera->gameObject()->GetComponent<Engine::CameraRig::CameraNoise>()) noise->amplitudeGain = 0;
}

// ---- pausing

void GameCameraController::EnableIndependentUpdate(const void* id) {
    // An id may be listed more than once and then needs as many releases. Only the first entry and
    // the last release switch the rule: after A and B enable it, releasing A changes nothing until
    // B is released too.
    lockUpdateIds.push_back(id);
    if (lockUpdateIds.size() != 1) return;
    shouldPauseWithUpdateManager = false;
    ApplyPauseRule(CanUpdate());
}

void GameCameraController::DisableIndependentUpdate(const void* id) {
    auto found = std::find(lockUpdateIds.begin(), lockUpdateIds.end(), id);
    if (found == lockUpdateIds.end()) return;
    lockUpdateIds.erase(found);
    if (!lockUpdateIds.empty()) return;
    shouldPauseWithUpdateManager = true;
    // If updates are locked at this moment, a running show pauses now, without waiting for the
    // next change of the lock.
    ApplyPauseRule(CanUpdate());
}

void GameCameraController::UpdateManager_OnCanUpdateChange(bool canUpdate) { ApplyPauseRule(canUpdate); }

void GameCameraController::ApplyPauseRule(bool canUpdate) {
    if (canUpdate) {
        CameraBrain::SetGlobalTimeStepOverride(CAMERA_DELTA_TIME_OVERRIDE_ENABLED);
        if (showSomethingTween) showSomethingTween->Play();
        if (backToMainTween) backToMainTween->Play();
        // A show held back by the lock starts now. If another show is already running, it goes to
        // the front of the queue, ahead of the requests waiting there.
        if (waitingWhileLocked) {
            ShowSomethingInfo info = std::move(*waitingWhileLocked);
            waitingWhileLocked.reset();
            if (showSomethingTween)
                nextsShowSomething.push_front(std::move(info));
            else
                ShowTarget(info.target.Get(), info.holdTime, std::move(info.startShowCallback),
                           std::move(info.shownCallback), std::move(info.callback));
        }
        return;
    }
    // While independent update is on, a lock leaves both the camera time step and the show timers
    // running.
    if (!shouldPauseWithUpdateManager) return;
    CameraBrain::SetGlobalTimeStepOverride(CAMERA_DELTA_TIME_OVERRIDE_DISABLED);
    if (showSomethingTween) showSomethingTween->Pause();
    if (backToMainTween) backToMainTween->Pause();
}

Engine::TweenPtr GameCameraController::Wait(float seconds, std::function<void()> then) {
    Engine::TweenPtr call;
    // Under the pause rule the wait runs on game time, through the manager when there is one; with
    // independent update it runs on real time.
    if (shouldPauseWithUpdateManager && pausedDelayedCallsManager != nullptr)
        call = pausedDelayedCallsManager->DelayedCall(seconds, std::move(then), false);
    else
        call = Engine::Tweens::DelayedCall(seconds, std::move(then), !shouldPauseWithUpdateManager);
    call->SetLink(gameObject());
    // A wait created during a lock starts paused. ApplyPauseRule resumes it through
    // showSomethingTween or backToMainTween, so the result has to be stored in one of these.
    if (shouldPauseWithUpdateManager && !CanUpdate()) call->Pause();
    return call;
}

// ---- shows

void GameCameraController::RunAtOnce(ShowSomethingInfo& info) {
    // A callback may destroy the controller; the remaining ones are then not run.
    Engine::DestructionWatch::Scope scope(watch);
    for (Callback* step : {&info.startShowCallback, &info.shownCallback, &info.callback}) {
        Callback run = std::move(*step);
        *step = nullptr;
        if (run) run();
        if (scope.Destroyed()) return;
    }
}

void GameCameraController::ShowTarget(Engine::Transform* shown, float holdTime, Callback startShowCallback,
                                      Callback shownCallback, Callback callback) {
    ShowSomethingInfo info{shown, holdTime, std::move(startShowCallback), std::move(shownCallback),
                           std::move(callback)};
    // With nothing to show, the three callbacks still run, in their usual order and even during a
    // lock, so a caller waiting on them goes on.
    if (shown == nullptr) {
        RunAtOnce(info);
        return;
    }
    if (!CanUpdate() && shouldPauseWithUpdateManager) {
        // During a lock one request is held and later ones queue behind it. When a show is already
        // under way, even a paused one, the request goes straight to the queue.
        if (waitingWhileLocked || showSomethingTween)
            nextsShowSomething.push_back(std::move(info));
        else
            waitingWhileLocked = std::move(info);
        return;
    }
    if (showSomethingTween) {
        nextsShowSomething.push_back(std::move(info));
        return;
    }
    StartShow(std::move(info));
}

void GameCameraController::ShowTarget(const glm::vec3& position, float holdTime, Callback callback) {
    Engine::Transform* point = showSomethingPoint.Get();
    // Showing a position means moving the shared point and showing that. If the point is gone, the
    // target is null and the callback runs at once.
    if (point != nullptr) point->SetPosition(position);
    ShowTarget(point, holdTime, nullptr, nullptr, std::move(callback));
}

void GameCameraController::SetShowCamerasActive(bool active) {
    for (VirtualCamera* camera : {showSomethingCamera.Get(), showSomethingCameraForQueue.Get()})
        if (camera != nullptr) camera->gameObject()->SetActive(active);
}

void GameCameraController::StartShow(ShowSomethingInfo info) {
    // The pending return of the last show is dropped; its end would report the main camera as back
    // while this show is running.
    if (backToMainTween) backToMainTween->Kill();
    backToMainTween.reset();
    VirtualCamera* show = showSomethingCamera.Get();
    VirtualCamera* clone = showSomethingCameraForQueue.Get();
    VirtualCamera* current = currentShowSomethingVirtualCamera.Get();
    CameraBrain* rig = brain.Get();
    VirtualCamera* chosen = nullptr;
    // Takes the show camera not in use, so queued shows alternate: show, clone, show. After a
    // finished show current is empty, but the brain may still be blending out of the show camera;
    // moving that one would disturb the outgoing picture, so the clone is taken.
    if (current != nullptr && current == show)
        chosen = clone;
    else if (current != nullptr && current == clone)
        chosen = show;
    else if (rig != nullptr && rig->IsBlending() && rig->ActiveBlend()->OutgoingCamera() == show)
        chosen = clone;
    else
        chosen = show;
    // When the chosen camera is missing, the other one is used if it exists.
    if (chosen == nullptr) chosen = show != nullptr ? show : clone;
    if (chosen == nullptr || rig == nullptr) {
        Engine::Log::Error("GameCameraController of " + gameObject()->name() +
                           ": no show camera or brain; the show ends at once");
        RunAtOnce(info);
        return;
    }
    // Copied before the callbacks are moved out of info; EndShow reads the shown target from this
    // copy.
    currentShowSomethingInfo = info;
    SetPlayerControl(false);
    showTargetCallback = std::move(info.callback);
    somethingShownCallback = std::move(info.shownCallback);
    // A negative hold time asks for the default showSomethingHoldTime; 0 is kept and means no
    // hold.
    float holdTime = info.holdTime < 0 ? showSomethingHoldTime : info.holdTime;

    VirtualCamera* other = chosen == show ? clone : show;
    if (other != nullptr) other->gameObject()->SetActive(false);
    chosen->follow = info.target;
    chosen->lookAt = info.target;
    chosen->priority = SHOW_TARGET_CAMERA_PRIORITY;
    chosen->gameObject()->SetActive(true);
    currentShowSomethingVirtualCamera = chosen;

    Engine::CameraRig::VirtualCameraBase* active = rig->ActiveVirtualCamera();
    std::string activeName = active != nullptr ? active->Name() : std::string();
    // Both blends are looked up under the original show camera's name even when the clone is
    // chosen, so the clone gets the same blends despite its different name.
    std::string showName = (show != nullptr ? show : chosen)->Name();
    blendIn = rig->LookupBlend(activeName, showName);
    blendBack = rig->LookupBlend(showName, activeName);

    float blendInTime = blendIn.Duration();
    // Two waits in a row: the short settling time, then the blend in. Each stage puts its tween
    // into the same member, so the show counts as running throughout.
    showSomethingTween = Wait(PREVENTING_START_CAMERA_WRONG_POSITION, [this, blendInTime, holdTime] {
        showSomethingTween = Wait(blendInTime, [this, holdTime] { AfterShown(holdTime); });
    });
    // Comes last, when the show is fully set up: a ShowTarget call made from it is queued, and
    // nothing here touches the controller afterwards.
    if (info.startShowCallback) info.startShowCallback();
}

void GameCameraController::AfterShown(float holdTime) {
    Engine::DestructionWatch::Scope scope(watch);
    Callback shown = std::move(somethingShownCallback);
    somethingShownCallback = nullptr;
    if (shown) shown();
    // An empty tween means the callback interrupted the show, so no hold may start.
    if (scope.Destroyed() || showSomethingTween == nullptr) return;
    showSomethingTween = Wait(holdTime, [this] { EndShow(); });
}

void GameCameraController::EndShow() {
    Engine::DestructionWatch::Scope scope(watch);
    // Control returns before the callback runs, so the callback can take it away again; a queued
    // show takes it in StartShow.
    SetPlayerControl(true);
    Callback callback = std::move(showTargetCallback);
    showTargetCallback = nullptr;
    // Emptied before the callback, so a ShowTarget call made from it can start at once and not
    // join the queue.
    showSomethingTween.reset();
    Engine::Ref<Engine::Transform> shown =
        currentShowSomethingInfo ? currentShowSomethingInfo->target : Engine::Ref<Engine::Transform>();
    if (callback) callback();
    // If the callback started a show, the queue is left for the end of that one.
    if (scope.Destroyed() || showSomethingTween != nullptr) return;
    DrainQueue(shown.Get());
}

void GameCameraController::DrainQueue(const Engine::Transform* shownTarget) {
    Engine::DestructionWatch::Scope scope(watch);
    while (!nextsShowSomething.empty()) {
        ShowSomethingInfo info = std::move(nextsShowSomething.front());
        nextsShowSomething.pop_front();
        currentShowSomethingInfo = info;
        Engine::Transform* next = info.target.Get();
        // Only a different target needs a new show. With A just shown and A, B queued, the second
        // A only gets its shown and end callbacks while the camera stays, and then B starts.
        if (next != nullptr && next != shownTarget) {
            StartShow(std::move(info));
            return;
        }
        if (next == nullptr) {
            RunAtOnce(info);
        } else {
            Callback shown = std::move(info.shownCallback);
            Callback callback = std::move(info.callback);
            if (shown) shown();
            if (scope.Destroyed()) return;
            if (callback) callback();
        }
        // A callback may have started a show itself; the rest of the queue then waits for that
        // show to end.
        if (scope.Destroyed() || showSomethingTween != nullptr) return;
    }
    currentShowSomethingInfo.reset();
    currentShowSomethingVirtualCamera.Reset();
    // With the queue empty, both show cameras are switched off and the brain can go back to the
    // camera beneath; the wait below lasts as long as the blend looked up for this.
    SetShowCamerasActive(false);
    backToMainTween = Wait(blendBack.Duration(), [this] {
        backToMainTween.reset();
        OnCameraBackToMain();
    });
}

void GameCameraController::TryInterruptCurrentShowTarget() {
    // Acts only on a show that has started; one held back by a lock stays waiting.
    if (!showSomethingTween) return;
    showSomethingTween->Kill();
    showSomethingTween.reset();
    // Queued shows are dropped together with their callbacks; only the interrupted show's shown
    // and end callbacks run below.
    nextsShowSomething.clear();
    SetShowCamerasActive(false);
    currentShowSomethingVirtualCamera.Reset();
    currentShowSomethingInfo.reset();
    SetPlayerControl(true);
    Engine::DestructionWatch::Scope scope(watch);
    // Both are taken out before either runs, so a new show started from the first keeps its own
    // callbacks in the members.
    Callback shown = std::move(somethingShownCallback);
    Callback callback = std::move(showTargetCallback);
    somethingShownCallback = nullptr;
    showTargetCallback = nullptr;
    if (shown) shown();
    if (scope.Destroyed()) return;
    if (callback) callback();
}

// ---- the end of a change

void GameCameraController::AfterCameraUpdate() {
    CameraBrain* rig = brain.Get();
    // Goes on only when a change is pending and the brain has settled on some camera.
    if (rig == nullptr || !isBlending || rig->IsBlending() || rig->ActiveVirtualCamera() == nullptr) return;
    Engine::DestructionWatch::Scope scope(watch);
    if (OcclusionField::IsInstanceExist()) OcclusionField::Instance()->Initialize();
    OnCameraChangeEnded().Raise();
    if (scope.Destroyed()) return;
    std::vector<Callback> callbacks;
    // Swapped out so that a callback adding another one fills a fresh list and does not alter the
    // one being walked.
    callbacks.swap(Events().changedCallbacks);
    for (Callback& callback : callbacks) {
        callback();
        if (scope.Destroyed()) return;
    }
    if (IsCurrentCameraMain())
        OnCameraBackToMain();
    else
        OnCameraChangedOnAdditional().Raise();
}

void GameCameraController::OnCameraBackToMain() {
    // Reached from both the frame hook and the return timer; whichever comes first clears the
    // flag, and the other then does nothing.
    if (!isBlending) return;
    // Cleared before the listeners run, so they already see IsBlending as false.
    isBlending = false;
    OnCameraChangedOnMain().Raise();
    std::vector<Callback> callbacks;
    callbacks.swap(Events().toMainCallbacks);
    for (Callback& callback : callbacks) callback();
}

}  // namespace Level
