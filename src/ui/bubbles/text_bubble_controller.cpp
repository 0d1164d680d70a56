/*
 * Shows a speaker's lines one at a time in a single bubble and holds them back while the game is
 * paused, another camera is active or the camera shakes. A line enters through TryShowBubble,
 * which shows it, queues it behind the current one or parks it until the pause ends;
 * TryShowBubbleText waits for the camera, and ShowBubble hands the line to the bubble. When the
 * bubble is done, BubbleShown starts the queued line or raises OnWorked. isBubbleShowing marks a
 * line as under way, including while it waits for the camera.
 */
#include "ui/bubbles/text_bubble_controller.hpp"

#include "core/logging/custom_debug.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "ui/model/bubble_texts_keys.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace UI {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using Level::GameCameraController;
using Level::SingleCameraController;

TextBubbleController::TextBubbleController(::Behaviour::ISpeakingObject* speakingObject,
                                           const TextBubble* textBubbleTemplate, glm::vec2 bubbleOffset)
    : speakingObject(speakingObject),
      bubbleOffset(bubbleOffset),
      textBubbleTemplate(const_cast<TextBubble*>(textBubbleTemplate)),
      alive(std::make_shared<TextBubbleController*>(this)) {
    canUpdateSubscription =
        Core::UpdateManager::OnCanUpdateChange().Subscribe([this](bool canUpdate) { OnCanUpdateChange(canUpdate); });
    cameraMainSubscription =
        GameCameraController::OnCameraChangedOnMain().Subscribe([this] { OnCameraChangedOnMain(); });
    cameraAdditionalSubscription =
        GameCameraController::OnCameraChangedOnAdditional().Subscribe([this] { OnCameraChangedOnAdditional(); });
}

TextBubbleController::~TextBubbleController() { Dispose(false); }

void TextBubbleController::Constructor(FyrnCommon::SoundManager::SoundManager* manager,
                                       Core::PausedDelayedCallsManager* delayedCalls) {
    // Both services are optional: without a sound manager lines appear silently, and without the
    // delayed calls manager the delay uses an ordinary tween call.
    soundManager = Engine::Ref<FyrnCommon::SoundManager::SoundManager>(manager);
    pausedDelayedCallsManager = delayedCalls;
}

TextBubbleController::Callback TextBubbleController::Guarded(std::function<void(TextBubbleController&)> step) const {
    // Only a weak reference to the alive token is kept. Dispose drops the token, so a step still
    // waiting on a delay, a camera change or a shake then does nothing instead of reaching a
    // controller that is gone.
    std::weak_ptr<TextBubbleController*> weak = alive;
    return [weak, step = std::move(step)] {
        if (auto owner = weak.lock()) step(**owner);
    };
}

void TextBubbleController::Dispose(bool shouldDespawnBubble) {
    // The removal needs both the dialog transform and the bubble, so it comes before the reference
    // is reset. A second Dispose, such as the one from the destructor, finds the bubble reference
    // empty and skips it.
    if (shouldDespawnBubble && createdTextBubble && speakingObject && speakingObject->DialogTransform() != nullptr &&
        WorldMap::WorldPositionLinkedUiElements::IsInstanceExist())
        WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(speakingObject->DialogTransform(),
                                                                              createdTextBubble.Get());
    createdTextBubble.Reset();
    nextBubbleInfo.Clear();
    nextAfterPauseBubbleInfo.Clear();
    canUpdateSubscription.Reset();
    cameraMainSubscription.Reset();
    cameraAdditionalSubscription.Reset();
    alive.reset();
}

bool TextBubbleController::CanUpdate() const {
    // With no update manager the game counts as running, so lines are shown without waiting.
    return !Core::UpdateManager::IsInstanceExist() || Core::UpdateManager::Instance()->CanUpdate();
}

void TextBubbleController::TryShowBubble(const BubbleTextKey& bubbleTextKey, Callback callback) {
    if (!alive) return;
    std::string text;
    float delay = 0;
    const BubbleTextsKeys* keys = BubbleTextsKeys::Instance();
    if (keys == nullptr || !keys->TryGetBubbleData(bubbleTextKey.key, text, delay)) {
        CustomDebug::LogError("Bubble text key " + Engine::Log::Printable(bubbleTextKey.key) + " not found");
        return;
    }
    // The line goes through a delayed call even when its delay is 0, and enters the text overload
    // when that call fires.
    Callback show = Guarded(
        [text, callback = std::move(callback)](TextBubbleController& self) { self.TryShowBubble(text, callback); });
    Engine::TweenPtr call = pausedDelayedCallsManager != nullptr
                                ? pausedDelayedCallsManager->DelayedCall(delay, std::move(show), true)
                                : Engine::Tweens::DelayedCall(delay, std::move(show), true);
    Engine::Transform* dialog = speakingObject ? speakingObject->DialogTransform() : nullptr;
    // Links the pending call to the speaker's dialog object, so it does not outlive that object.
    if (call && dialog != nullptr) call->SetLink(dialog->gameObject());
}

void TextBubbleController::CreateBubble() {
    // A bubble about to be created shows nothing yet, so a flag left from an earlier bubble must
    // not make new lines queue behind it.
    isBubbleShowing = false;
    Engine::Transform* dialog = speakingObject ? speakingObject->DialogTransform() : nullptr;
    if (dialog == nullptr || !textBubbleTemplate) return;
    TextBubble* bubble = nullptr;
    WorldMap::WorldPositionLinkedUiElements::Instance()->TryAddUiElement(dialog, textBubbleTemplate.Get(), bubble,
                                                                         bubbleOffset);
    // createdTextBubble stays empty here, so the next TryShowBubble tries to create the bubble
    // again.
    if (bubble == nullptr) return;
    createdTextBubble = Engine::Ref<TextBubble>(bubble);
    bubble->gameObject()->SetActive(false);
}

void TextBubbleController::TryShowBubble(const std::string& text, Callback callback) {
    if (!alive) return;
    if (Level::BaseLevelManager::IsInstanceExist() && !createdTextBubble) CreateBubble();
    if (isBubbleShowing) {
        // Only one line can wait, and the newest wins. If A is showing, B is waiting and C
        // arrives, B's callback runs without B being shown, and C takes its place. The slot is
        // emptied before the callback runs because the callback may call back into this
        // controller, and alive is checked afterwards because it may dispose of it.
        if (nextBubbleInfo.HasText() && nextBubbleInfo.callback) {
            Callback dropped = std::move(nextBubbleInfo.callback);
            nextBubbleInfo.Clear();
            dropped();
            if (!alive) return;
        }
        nextBubbleInfo = {text, std::move(callback)};
        return;
    }
    if (CanUpdate()) {
        TryShowBubbleText(text, std::move(callback));
        return;
    }
    // Lines that arrive during a pause with no bubble showing have their own single slot, with the
    // same rule. OnCanUpdateChange picks the line up when updates resume.
    if (nextAfterPauseBubbleInfo.HasText() && nextAfterPauseBubbleInfo.callback) {
        Callback dropped = std::move(nextAfterPauseBubbleInfo.callback);
        nextAfterPauseBubbleInfo.Clear();
        dropped();
        if (!alive) return;
    }
    nextAfterPauseBubbleInfo = {text, std::move(callback)};
}

void TextBubbleController::TryShowBubbleText(const std::string& text, Callback callback) {
    if (!GameCameraController::IsCameraInstanceExist()) return;
    // Set before the waits below, so lines that arrive in the meantime go to the queue instead of
    // registering camera callbacks of their own.
    isBubbleShowing = true;
    if (!GameCameraController::CameraInstance()->IsCurrentCameraMain()) {
        // The retry starts this method from the top, so a line that waited for the main camera is
        // still checked for a shake before it appears.
        GameCameraController::AddCameraChangedToMainCallback(
            Guarded([text, callback](TextBubbleController& self) { self.TryShowBubbleText(text, callback); }));
        return;
    }
    if (SingleCameraController::IsInstanceExist() && SingleCameraController::Instance()->IsShakeWorking()) {
        SingleCameraController::Instance()->AddShakeEndedCallback(
            Guarded([text, callback](TextBubbleController& self) { self.TryShowBubbleText(text, callback); }));
        return;
    }
    ShowBubble(text, std::move(callback));
    if (!alive || !createdTextBubble) return;
    // The game may have been paused while the line waited for the camera, so the new typing is
    // matched to the current state at once.
    if (CanUpdate())
        createdTextBubble->ContinueWriting();
    else
        createdTextBubble->PauseWriting();
}

void TextBubbleController::ShowBubble(const std::string& text, Callback callback) {
    if (!createdTextBubble) {
        CustomDebug::LogError("A speech bubble line has no bubble to show in");
        isBubbleShowing = false;
        return;
    }
    std::weak_ptr<TextBubbleController*> weak = alive;
    createdTextBubble->ShowBubble(text, [weak, callback = std::move(callback)] {
        // The caller's callback runs first and may dispose of the controller, so the weak
        // reference is locked only after it.
        if (callback) callback();
        if (auto owner = weak.lock()) (*owner)->BubbleShown();
    });
    if (!alive || !speakingObject) return;
    if (soundManager) soundManager->Play(speakingObject->SpeakingSoundKey());
    if (speakingObject) speakingObject->StartSpeak();
}

void TextBubbleController::BubbleShown() {
    // Cleared before the queued line is passed on; otherwise TryShowBubble would see a bubble
    // showing and queue the line again.
    isBubbleShowing = false;
    if (speakingObject) speakingObject->StopSpeak();
    if (!alive) return;
    if (nextBubbleInfo.HasText()) {
        // The line is moved out and the slot cleared first, because TryShowBubble may lead to
        // another line being queued there.
        BubbleInfo next = std::move(nextBubbleInfo);
        nextBubbleInfo.Clear();
        TryShowBubble(next.text, std::move(next.callback));
        return;
    }
    // Last statement: a listener may dispose and destroy this controller.
    OnWorked.Raise(speakingObject.Get());
}

void TextBubbleController::ForceStopBubble() {
    // Both slots are emptied before ForceHide, whose callback leads to BubbleShown; a line still
    // queued would be started there instead of the bubble stopping.
    nextBubbleInfo.Clear();
    nextAfterPauseBubbleInfo.Clear();
    if (createdTextBubble && createdTextBubble->IsShowed()) createdTextBubble->ForceHide();
}

void TextBubbleController::OnCanUpdateChange(bool canUpdate) {
    if (!canUpdate) {
        if (isBubbleShowing && createdTextBubble) createdTextBubble->PauseWriting();
        return;
    }
    if (isBubbleShowing) {
        if (createdTextBubble) createdTextBubble->ContinueWriting();
        return;
    }
    // The parked line goes through TryShowBubble again, so the usual checks apply to it, and it is
    // parked once more if updates have stopped in the meantime.
    if (nextAfterPauseBubbleInfo.HasText()) {
        BubbleInfo next = std::move(nextAfterPauseBubbleInfo);
        nextAfterPauseBubbleInfo.Clear();
        TryShowBubble(next.text, std::move(next.callback));
    }
}

void TextBubbleController::OnCameraChangedOnMain() {
    if (isBubbleShowing && createdTextBubble && SingleCameraController::IsInstanceExist())
        createdTextBubble->ContinueWriting();
}

void TextBubbleController::OnCameraChangedOnAdditional() {
    // The bubble is paused, not hidden, so the line goes on from the same point when
    // OnCameraChangedOnMain resumes it.
    if (isBubbleShowing && createdTextBubble && SingleCameraController::IsInstanceExist())
        createdTextBubble->PauseWriting();
}

}  // namespace UI
