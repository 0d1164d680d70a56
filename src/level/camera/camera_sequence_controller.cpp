/*
 * Plays one camera sequence at a time over the game camera. SetupCamerasSequence swaps the game
 * camera for the blend list, Update polls the list until its last child is live and settled, and
 * one delay then swaps the cameras back and leaves EndStep to the game camera's changed callback.
 * isStarted covers only the polling, so it is already false during the delay and the blend back,
 * while holdsInput lasts until EndStep or OnDestroy.
 */
#include "level/camera/camera_sequence_controller.hpp"

#include <utility>

#include "core/input/touch_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

void CameraSequenceController::SetGameCameraEnabled(bool enabled) {
    if (!GameCameraController::IsCameraInstanceExist()) return;
    GameCameraController* game = GameCameraController::CameraInstance();
    if (enabled)
        game->EnableCurrentVirtualCamera();
    else
        game->DisableCurrentVirtualCamera();
}

void CameraSequenceController::SetupCamerasSequence(const CameraSequenceSettings& settings,
                                                    std::function<void()> callback) {
    currentSequenceInfo = {settings, std::move(callback)};
    if (stayTween) stayTween->Kill();
    stayTween.reset();
    SetGameCameraEnabled(false);
    lastCamera.Reset();
    if (Engine::CameraRig::BlendListCamera* list = settings.camerasList.Get()) {
        list->gameObject()->SetActive(true);
        list->SetEnabled(true);
        std::vector<Engine::CameraRig::VirtualCameraBase*> children = list->ChildCameras();
        if (!children.empty()) lastCamera = dynamic_cast<Engine::CameraRig::VirtualCamera*>(children.back());
    }
    isStarted = true;
    // A sequence set up over a running one keeps the hold already taken, so the single release in
    // EndStep or OnDestroy matches it.
    if (!holdsInput) Core::TouchManager::DisableInput(this);
    holdsInput = true;
}

void CameraSequenceController::Update() {
    if (!isStarted) return;
    Engine::CameraRig::BlendListCamera* list = currentSequenceInfo.currentCameraSequenceSettings.camerasList.Get();
    if (list == nullptr || list->IsBlending() || list->LiveChild() != lastCamera.Get()) return;
    // Cleared before the delay starts; otherwise the next frame would pass the same test and start
    // a second delay.
    isStarted = false;
    Engine::Ref<CameraSequenceController> self(this);
    stayTween = Engine::Tweens::DelayedCall(
        currentSequenceInfo.currentCameraSequenceSettings.delayForDisableAfterEnd,
        [this, self] {
            stayTween.reset();
            if (Engine::CameraRig::BlendListCamera* ended =
                    currentSequenceInfo.currentCameraSequenceSettings.camerasList.Get())
                ended->SetEnabled(false);
            // Registered before the game camera is enabled, so the change this causes finds it
            // waiting. It holds a Ref because the list of callbacks may outlive this object.
            GameCameraController::AddCameraChangedCallback([self] {
                if (CameraSequenceController* alive = self.Get()) alive->EndStep();
            });
            SetGameCameraEnabled(true);
        },
        false);
    stayTween->SetLink(gameObject());
}

void CameraSequenceController::EndStep() {
    SetGameCameraEnabled(true);
    if (holdsInput) Core::TouchManager::EnableInput(this);
    holdsInput = false;
    // Moved out before it runs, so the callback can set up a new sequence without its end callback
    // being cleared here.
    std::function<void()> callback = std::move(currentSequenceInfo.endCallback);
    currentSequenceInfo.endCallback = nullptr;
    if (callback) callback();
}

void CameraSequenceController::StopCameraSequence() {
    isStarted = false;
    if (stayTween) stayTween->Kill();
    stayTween.reset();
    if (Engine::CameraRig::BlendListCamera* list = currentSequenceInfo.currentCameraSequenceSettings.camerasList.Get())
        list->SetEnabled(false);
    SetGameCameraEnabled(true);
    EndStep();
}

void CameraSequenceController::OnDestroy() {
    if (stayTween) stayTween->Kill();
    stayTween.reset();
    if (holdsInput) Core::TouchManager::EnableInput(this);
    holdsInput = false;
}

}  // namespace Level
