/*
 * Delays an event's handling and, for callback events, holds touch input from the start until
 * completion or destruction. isActive refuses a second start while the event runs, and holdsInput_
 * separately pairs each DisableInput with one EnableInput.
 */
#include "level/events/game_event.hpp"

#include "core/input/touch_manager.hpp"
#include "level/current_level.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "windows/floating_joystick.hpp"

namespace Level {

void GameEvent::InvokeEvent() {
    // Linked to the object, and the component checked too: an event removed
    // from a living object must not handle either.
    Engine::Ref<GameEvent> self(this);
    Engine::Tweens::DelayedCall(
        delayForHandleEvent,
        [self] {
            if (GameEvent* event = self.Get()) event->HandleEvent();
        },
        false)
        ->SetLink(gameObject());
}

Units::MainCharacter* GameEvent::Player() { return FindCurrentLevelCharacter(); }

CallbackEvent* CallbackEvent::InvokeCallbackEvent() {
    if (isActive) return this;
    if (Windows::FloatingJoystick* joystick = Windows::FloatingJoystick::Instance()) joystick->ForcePointerUp();
    HoldInput();
    isActive = true;
    InvokeEvent();
    return this;
}

void CallbackEvent::HoldInput() {
    if (!shouldDisableInput || holdsInput_) return;
    Core::TouchManager::DisableInput(this);
    holdsInput_ = true;
}

void CallbackEvent::ReleaseInput() {
    // Tests the hold itself and not shouldDisableInput, so changing that setting during the event
    // cannot leave input held.
    if (!holdsInput_) return;
    holdsInput_ = false;
    Core::TouchManager::EnableInput(this);
}

void CallbackEvent::CompleteEvent() {
    if (!isActive) return;
    ReleaseInput();
    Engine::Ref<CallbackEvent> self(this);
    // The event is still active while its listeners run, so InvokeCallbackEvent called from one of
    // them returns without restarting it.
    onCompleted_.Raise();
    // A listener may destroy the event.
    if (CallbackEvent* alive = self.Get()) alive->isActive = false;
}

void CallbackEvent::ChangeProgress(float current, float total, int targetText) {
    if (isActive) onProgressChanged_.Raise(current, total, targetText);
}

void CallbackEvent::OnDestroyEvent() { ReleaseInput(); }

}  // namespace Level
