/*
 * Turns trigger events into entries in the player's list of footstep areas. The tracker calls the
 * enter and exit handlers, which find the player and its sound component through two helpers that
 * pass null along. Forget is the shared way out for both leaving and being disabled.
 */
#include "units/sounds/foot_steps_area.hpp"

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "units/sounds/player_sound_unit_component.hpp"

namespace Units {
namespace {

MainCharacter* PlayerOf(Engine::Collider* collider) {
    return collider != nullptr ? collider->gameObject()->GetComponent<MainCharacter>() : nullptr;
}

PlayerSoundUnitComponent* SoundComponentOf(MainCharacter* character) {
    return character != nullptr ? character->GetUnitComponent<PlayerSoundUnitComponent>() : nullptr;
}

}  // namespace

void FootStepsArea::Awake() {
    // The tracker is kept apart from the public field, so OnDestroy removes the handlers from the
    // one that got them even if the field has changed since.
    followed = entranceTracker;
    if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = followed.Get()) {
        tracker->OnEnter.Add(this, &FootStepsArea::Tracker_OnEnter);
        tracker->OnExit.Add(this, &FootStepsArea::Tracker_OnExit);
    }
}

void FootStepsArea::OnDestroy() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = followed.Get()) {
        tracker->OnEnter.Remove(this, &FootStepsArea::Tracker_OnEnter);
        tracker->OnExit.Remove(this, &FootStepsArea::Tracker_OnExit);
    }
    followed.Reset();
}

void FootStepsArea::OnDisable() {
    if (player) Forget();
}

void FootStepsArea::Tracker_OnEnter(Engine::Collider*, Engine::Collider* other) {
    MainCharacter* character = PlayerOf(other);
    if (character == nullptr) return;
    player = Engine::Ref<MainCharacter>(character);
    if (PlayerSoundUnitComponent* sounds = SoundComponentOf(character)) sounds->AddFootStepsSoundArea(this);
}

void FootStepsArea::Tracker_OnExit(Engine::Collider*, Engine::Collider* other) {
    if (PlayerOf(other) != nullptr) Forget();
}

void FootStepsArea::Forget() {
    // With a player that is gone or has no such component nothing is unregistered, and the
    // reference is cleared all the same.
    if (PlayerSoundUnitComponent* sounds = SoundComponentOf(player.Get())) sounds->RemoveFootStepsSoundArea(this);
    player.Reset();
}

}  // namespace Units
