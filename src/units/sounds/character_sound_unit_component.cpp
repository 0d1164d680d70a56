/*
 * Plays a character's hit, heal, death and animation state sounds in response to events subscribed
 * to in Initialize. One-shot sounds go through PlaySound, while loops are switched through their
 * controllers. currentStateLoopSoundController holds the one loop allowed to play, and each route
 * that ends it passes through StopCurrentStateLoopSound.
 */
#include "units/sounds/character_sound_unit_component.hpp"

#include <algorithm>

#include "units/animation_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/healable_unit_component.hpp"

namespace Units {

const std::vector<ModificatorType>& CharacterSoundUnitComponent::HitSoundsModificatorTypes() {
    static const std::vector<ModificatorType> types{ModificatorType::None, ModificatorType::Stun};
    return types;
}

void CharacterSoundUnitComponent::Initialize(BaseObject* model) {
    BaseSoundUnitComponent::Initialize(model);
    hitSubscription.Reset();
    healSubscription.Reset();
    killedSubscription.Reset();
    stateSubscription.Reset();
    if (model == nullptr) return;
    // The key is tested here and not at each hit, so a key filled in later has no effect until the
    // next Initialize.
    if (!takeDamageSound.IsKeyEmpty())
        if (auto* damageable = model->GetUnitComponent<DamageableUnitComponent>())
            hitSubscription = damageable->OnHit.Subscribe([this](const DamageableInfo& info) { OnHit(info); });
    if (!healSound.IsKeyEmpty())
        if (auto* healable = model->GetUnitComponent<HealableUnitComponent>())
            healSubscription = healable->OnHealed.Subscribe([this](float) { PlaySound(healSound); });
    killedSubscription = model->OnUnitKilled.Subscribe([this](BaseObject*, BaseObject*) {
        PlaySound(deathSoundKey);
        StopCurrentStateLoopSound();
    });
    if (AnimationUnitComponent* animation = model->GetUnitComponent<AnimationUnitComponent>())
        stateSubscription = animation->OnAnimationStateChanged.Subscribe(
            [this](AnimationType state) { OnAnimationStateChanged(state); });
    // Silences loops left enabled, except the one this component is itself playing, so
    // initialising again does not cut it off.
    for (auto& [state, entry] : enterStateSounds) {
        (void)state;
        if (!entry.isLoopSound) continue;
        PlayerEntranceLoopSoundController* controller = entry.loopSoundController.Get();
        if (controller != nullptr && controller != currentStateLoopSoundController.Get()) controller->SetCanPlay(false);
    }
}

void CharacterSoundUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    BaseSoundUnitComponent::Kill(killerName, killedAttackInfo);
    // Stopping again after the OnUnitKilled handler is harmless, because the first stop clears the
    // current controller.
    StopCurrentStateLoopSound();
}

void CharacterSoundUnitComponent::OnDestroy() {
    hitSubscription.Reset();
    healSubscription.Reset();
    killedSubscription.Reset();
    stateSubscription.Reset();
    enemyNearSubscription.Reset();
    BaseSoundUnitComponent::OnDestroy();
}

void CharacterSoundUnitComponent::OnHit(const DamageableInfo& info) {
    const auto& types = HitSoundsModificatorTypes();
    if (std::find(types.begin(), types.end(), info.modificatorType) == types.end()) return;
    // Damage a unit deals to itself makes no hit sound.
    if (info.owner.Get() == AttachedObject()) return;
    PlaySound(takeDamageSound);
}

void CharacterSoundUnitComponent::OnAnimationStateChanged(AnimationType state) {
    // Runs before the lookup, so entering a state without a sound still ends the previous state's
    // loop.
    StopCurrentStateLoopSound();
    auto found = enterStateSounds.find(state);
    if (found == enterStateSounds.end()) return;
    const EnterStateSound& entry = found->second;
    if (!entry.isLoopSound) {
        PlaySound(entry.soundKey);
        return;
    }
    PlayerEntranceLoopSoundController* controller = entry.loopSoundController.Get();
    if (controller == nullptr) return;
    currentStateLoopSoundController = controller;
    controller->SetCanPlay(true);
    // The handler ignores the event's bool, so any report ends the loop. The subscription lasts no
    // longer than the loop.
    if (entry.shouldStopOnAnyEnemyNear)
        if (BaseObject* unit = AttachedObject())
            enemyNearSubscription = unit->OnAnyEnemyNear.Subscribe([this](bool) { StopCurrentStateLoopSound(); });
}

void CharacterSoundUnitComponent::StopCurrentStateLoopSound() {
    enemyNearSubscription.Reset();
    PlayerEntranceLoopSoundController* controller = currentStateLoopSoundController.Get();
    // Cleared even if the controller has already gone, so no stale reference remains.
    currentStateLoopSoundController = nullptr;
    if (controller != nullptr) controller->SetCanPlay(false);
}

}  // namespace Units
