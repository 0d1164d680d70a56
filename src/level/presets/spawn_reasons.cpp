/*
 * Two one-shot start signals for a wave, one armed on a tween and one on a trigger event. When
 * either goes off it drops its own hook, then sets isValid, then raises OnValidChange, so a
 * handler that asks the reason already finds it valid.
 */
#include "level/presets/spawn_reasons.hpp"

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/main_character.hpp"

namespace Level {

SpawnAfterDelayReason::~SpawnAfterDelayReason() {
    if (delayedCall) delayedCall->Kill();
}

void SpawnAfterDelayReason::Initialize() {
    // Ending the earlier call first keeps a repeated Initialize from leaving two calls pending.
    if (delayedCall) delayedCall->Kill();
    // The call dies with the reason (its destructor kills it), so `this`
    // is alive whenever it runs.
    delayedCall = Engine::Tweens::DelayedCall(
        delay, [this] { Fire(); }, false);
}

void SpawnAfterDelayReason::Fire() {
    delayedCall.reset();
    isValid = true;
    OnValidChange.Raise(true);
}

SpawnOnTriggerReason::~SpawnOnTriggerReason() { StopListening(); }

void SpawnOnTriggerReason::Initialize() {
    // Removing first keeps a repeated Initialize from adding the handler twice; without a tracker
    // nothing is armed.
    StopListening();
    if (auto* watched = tracker.Get()) {
        watched->OnEnter.Add(this, &SpawnOnTriggerReason::Tracker_OnEnter);
        isListening = true;
    }
}

void SpawnOnTriggerReason::StopListening() {
    if (!isListening) return;
    isListening = false;
    if (auto* watched = tracker.Get()) watched->OnEnter.Remove(this, &SpawnOnTriggerReason::Tracker_OnEnter);
}

void SpawnOnTriggerReason::Tracker_OnEnter(Engine::Collider* /*own*/, Engine::Collider* other) {
    if (other == nullptr || other->isTrigger) return;
    const Engine::Rigidbody* body = other->attachedRigidbody();
    // A collider with a rigidbody stands for the body's object, so MainCharacter is looked up
    // there even when a child's collider entered.
    const Engine::GameObject* owner = body != nullptr ? body->gameObject() : other->gameObject();
    if (owner == nullptr || owner->GetComponent<Units::MainCharacter>() == nullptr) return;
    StopListening();
    isValid = true;
    OnValidChange.Raise(true);
}

}  // namespace Level
