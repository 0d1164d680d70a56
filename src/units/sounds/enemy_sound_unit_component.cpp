/*
 * Ties the enemy's loop controllers to the unit's life, with SetCanPlay as the switch and the
 * death subscription as the record of whether a kill is still awaited. The base class hook runs
 * first in Initialize and Respawn and last in OnDestroy.
 */
#include "units/sounds/enemy_sound_unit_component.hpp"

namespace Units {

void EnemySoundUnitComponent::Initialize(BaseObject* model) {
    CharacterSoundUnitComponent::Initialize(model);
    // An active subscription would make FollowDeath return early and leave a second initialisation
    // tied to the earlier one, so it is dropped first.
    deathSubscription.Reset();
    if (PlayerEntranceLoopSoundController* main = playerEntranceLoopSoundController.Get()) {
        FollowDeath();
        main->SetCanPlay(true);
    }
    SetAdditionalControllers(true);
}

void EnemySoundUnitComponent::Respawn() {
    CharacterSoundUnitComponent::Respawn();
    if (PlayerEntranceLoopSoundController* main = playerEntranceLoopSoundController.Get()) {
        FollowDeath();
        main->SetCanPlay(true);
    }
    SetAdditionalControllers(true);
}

void EnemySoundUnitComponent::OnDestroy() {
    deathSubscription.Reset();
    CharacterSoundUnitComponent::OnDestroy();
}

void EnemySoundUnitComponent::FollowDeath() {
    // A respawn without a kill before it finds the subscription still active and keeps it, so one
    // kill runs the handler once.
    if (deathSubscription.IsActive()) return;
    if (BaseObject* unit = AttachedObject())
        deathSubscription = unit->OnUnitKilled.Subscribe([this](BaseObject*, BaseObject*) { OnUnitKilled(); });
}

void EnemySoundUnitComponent::SetAdditionalControllers(bool canPlay) {
    for (const auto& controller : additionalPlayerEntranceLoopSoundControllers)
        if (PlayerEntranceLoopSoundController* live = controller.Get()) live->SetCanPlay(canPlay);
}

void EnemySoundUnitComponent::OnUnitKilled() {
    deathSubscription.Reset();
    if (PlayerEntranceLoopSoundController* main = playerEntranceLoopSoundController.Get()) main->SetCanPlay(false);
    SetAdditionalControllers(false);
}

}  // namespace Units
