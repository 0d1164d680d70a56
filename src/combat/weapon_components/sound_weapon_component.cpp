/*
 * Turns weapon and holder events into calls on the sound manager and remembers the sounds that
 * must be cut short later. Initialize wires the weapon's own events and Equip those of the holder;
 * UnEquip drops the holder's, while the weapon's last until Dispose, another Initialize or
 * destruction. Remembered sounds sit in the idle slot, the shooting loop slot or the active list,
 * with start sounds also in a second list so that they can be stopped on their own. Without a
 * sound manager nothing is played or stopped through it, but the near-weapon loop is still
 * switched.
 */
#include "combat/weapon_components/sound_weapon_component.hpp"

#include <algorithm>

#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/audio_source_wrapper.hpp"
#include "core/sound/sound_manager.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"

namespace Combat {

using FyrnCommon::SoundManager::SoundManager;

void SoundWeaponComponent::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<SoundManager>());
}

void SoundWeaponComponent::Construct(SoundManager* manager) {
    // Set even when the manager is null, so Initialize does not ask for injection a second time.
    isInjected = true;
    soundManager = manager;
}

SoundWeaponComponent::Wrapper* SoundWeaponComponent::Play(const SoundKey& key) {
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr || key.IsKeyEmpty()) return nullptr;
    return manager->Play(key);
}

SoundWeaponComponent::Wrapper* SoundWeaponComponent::Play(const ShootingSoundInfo& info) {
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr || info.key.IsKeyEmpty()) return nullptr;
    return info.isWithFade ? manager->PlaySoundWithFade(info.key, info.duration) : manager->Play(info.key);
}

// Accepts null so that callers can pass the result of Play straight in. With 16 entries of which
// 10 have ended, the list drops to 6 and the new sound makes 7; if none has ended it grows to 17.
void SoundWeaponComponent::Keep(Wrapper* wrapper) {
    if (wrapper == nullptr) return;
    // Sounds that ended are dropped now and then, so a long hold keeps the
    // list at the size of the sounds still playing.
    if (activeSounds.size() >= 16) std::erase_if(activeSounds, [](const Engine::Ref<Wrapper>& w) { return !w; });
    activeSounds.emplace_back(wrapper);
}

void SoundWeaponComponent::Initialize(Weapon* owner) {
    if (!isInjected) Core::GameExtensions::InjectSelf(this);
    WeaponBaseComponent::Initialize(owner);
    // Runs before the null check, so a null owner, or one without an attack component, leaves no
    // subscription to the previous weapon.
    Unsubscribe();
    if (owner == nullptr) return;
    // The hit list is not looked at: an event carrying five hits plays each of the two sounds
    // once.
    hit_ = owner->OnHit.Subscribe([this](const std::vector<HitInfo>&) {
        if (!weapon) return;
        Play(hitSound);
        Play(rechargeSound);
    });
    shot_ = owner->OnShot.Subscribe(
        [this](Weapon*, bool isDeathAttack) { Keep(Play(isDeathAttack ? deathFireSound : startFireSound)); });
    dropped_ = owner->OnDropped.Subscribe([this](bool isDropped) {
        SetNearLoop(isDropped);
        if (isDropped) StopIdle();
    });
    overheated_ = owner->OnOverheated.Subscribe([this] { Keep(Play(overheatSound)); });
    // Binds to the attack component present at this moment; one assigned to the weapon later is
    // heard only after another Initialize.
    if (BaseAttackComponent* attack = owner->attackComponent.Get())
        shootingBlocked_ =
            attack->OnShootingBlocked.Subscribe([this](bool isBlocked) { OnShootingBlocked(isBlocked); });
}

// Sets the loop from the weapon's current dropped state, without waiting for the next OnDropped
// event.
void SoundWeaponComponent::Execute() {
    const Weapon* owner = weapon.Get();
    SetNearLoop(owner != nullptr && owner->IsDropped());
}

void SoundWeaponComponent::Dispose() {
    WeaponBaseComponent::Dispose();
    SetNearLoop(false);
    StopIdle();
    Unsubscribe();
}

void SoundWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    StartIdle();
    activeSounds.clear();
    SetNearLoop(false);
    // Both are released before the null check, so equipping to no unit leaves nothing listening to
    // the former holder.
    enemyNear_.Reset();
    attackStarted_.Reset();
    if (unit == nullptr) return;
    enemyNear_ = unit->OnAnyEnemyNear.Subscribe([this](bool isAnyNear) { OnAnyEnemyNear(isAnyNear); });
    // The map is tested once per Equip, so entries added to an empty map take effect only at the
    // next Equip.
    if (!startAttackSoundByType.empty())
        if (Units::AnimationUnitComponent* animation = unit->GetAnimationUnitComponent())
            attackStarted_ = animation->OnAttackStarted.Subscribe([this](Units::AnimationAttackType type) {
                // Uses find so that an attack type without an entry plays nothing and adds no
                // empty key to the authored map.
                auto found = startAttackSoundByType.find(type);
                if (found != startAttackSoundByType.end()) Keep(Play(found->second));
            });
}

void SoundWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    enemyNear_.Reset();
    attackStarted_.Reset();
    const Weapon* owner = weapon.Get();
    // Unequipping alone does not start the loop: a weapon put away without being dropped stays
    // silent.
    SetNearLoop(owner != nullptr && owner->IsDropped());
    StopIdle();
    SoundManager* manager = soundManager.Get();
    if (manager != nullptr)
        for (const Engine::Ref<Wrapper>& sound : activeSounds) manager->Stop(sound.Get());
    activeSounds.clear();
    // Start sounds go into activeSounds as well, so this list needs no stop pass of its own here.
    startShootingSoundWrappers.clear();
    StopShootingLoop();
}

void SoundWeaponComponent::StartIdle() {
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr || idleSound.IsKeyEmpty()) return;
    // Stops an idle loop that is still running, without a fade, since overwriting the reference
    // would leave it playing with no way to stop it.
    if (Wrapper* running = idleAudioSourceWrapper.Get()) manager->Stop(running);
    idleAudioSourceWrapper =
        shouldIdleUseFade ? manager->PlaySoundWithFade(idleSound, playIdleFadeDuration) : manager->Play(idleSound);
}

void SoundWeaponComponent::StopIdle() {
    Wrapper* running = idleAudioSourceWrapper.Get();
    // The slot is emptied before the checks, so a drop followed by an unequip stops the loop once
    // and the second call finds nothing.
    idleAudioSourceWrapper.Reset();
    SoundManager* manager = soundManager.Get();
    if (running == nullptr || manager == nullptr) return;
    if (shouldIdleUseFade)
        manager->StopSoundWithFade(running, stopIdleFadeDuration);
    else
        manager->Stop(running);
}

void SoundWeaponComponent::StopShootingLoop() {
    Wrapper* loop = loopShootingSound.Get();
    loopShootingSound.Reset();
    if (SoundManager* manager = soundManager.Get(); manager != nullptr && loop != nullptr) manager->Stop(loop);
}

void SoundWeaponComponent::SetNearLoop(bool canPlay) {
    if (Units::PlayerEntranceLoopSoundController* loop = pickIdleSoundController.Get()) loop->SetCanPlay(canPlay);
}

// Being blocked or having no enemy near ends the loop only; start sounds already playing are left
// to OnAnyEnemyNear and UnEquip.
void SoundWeaponComponent::TryPlayShootingSounds(bool isAnyNear, bool hasBlockers) {
    if (!isEquipped) return;
    if (!isAnyNear || hasBlockers) {
        StopShootingLoop();
        return;
    }
    const Units::BaseUnit* holder = shooter.Get();
    // Both callers count a holder that cannot attack as a blocker, so for them the loop has
    // already been stopped above.
    if (holder == nullptr || !holder->CanAttack) return;
    // A repeated call restarts the loop, so there is one at most and loopShootingSound refers to
    // it.
    StopShootingLoop();
    loopShootingSound = Play(shootingLoopSoundKey);
    for (const ShootingSoundInfo& info : shootingStartSounds) {
        Wrapper* started = Play(info);
        if (started == nullptr) continue;
        Keep(started);
        startShootingSoundWrappers.emplace_back(started);
    }
}

// Nearness is asked of the holder now, not remembered from OnAnyEnemyNear. Unblocking with a unit
// in target starts the loop and the start sounds again; blocking plays no end sounds.
void SoundWeaponComponent::OnShootingBlocked(bool isBlocked) {
    const Units::BaseUnit* holder = shooter.Get();
    if (holder == nullptr) return;
    TryPlayShootingSounds(holder->IsAnyUnitInTarget(), isBlocked || !holder->CanAttack);
}

void SoundWeaponComponent::OnAnyEnemyNear(bool isAnyNear) {
    const Units::BaseUnit* holder = shooter.Get();
    Weapon* owner = weapon.Get();
    if (holder == nullptr || owner == nullptr) return;
    const BaseAttackComponent* attack = owner->attackComponent.Get();
    TryPlayShootingSounds(isAnyNear, (attack != nullptr && attack->IsShootBlocked()) || !holder->CanAttack);
    if (!isAnyNear) {
        SoundManager* manager = soundManager.Get();
        if (manager != nullptr)
            for (const Engine::Ref<Wrapper>& sound : startShootingSoundWrappers) manager->Stop(sound.Get());
        startShootingSoundWrappers.clear();
        // End sounds play even if shooting was blocked, and they are kept so that UnEquip can cut
        // them off.
        for (const ShootingSoundInfo& info : shootingEndSounds) Keep(Play(info));
    } else if (hasJamSoundWhileOverheat && owner->IsOverheated()) {
        Keep(Play(jamSound));
    }
}

// Covers the weapon's events only; enemyNear_ and attackStarted_ follow the holder and are reset
// in Equip, UnEquip and OnDestroy.
void SoundWeaponComponent::Unsubscribe() {
    hit_.Reset();
    shot_.Reset();
    dropped_.Reset();
    overheated_.Reset();
    shootingBlocked_.Reset();
}

void SoundWeaponComponent::OnDestroy() {
    Unsubscribe();
    enemyNear_.Reset();
    attackStarted_.Reset();
}

}  // namespace Combat
