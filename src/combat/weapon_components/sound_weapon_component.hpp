#pragma once
// SoundWeaponComponent: a weapon's keyed sounds (an empty key or "none"
// plays nothing).
//
// Held: the idle loop (faded in and out when shouldIdleUseFade), the shot
// sound at each shot (deathFireSound for a death attack, else
// startFireSound), the sound of the holder's attack animation by its type,
// the overheat sound, and while enemies are near and shooting is not
// blocked the shooting loop with the start sounds; enemies leaving stops
// the start sounds and plays the end sounds; enemies coming while the
// weapon is overheated play the jam sound (hasJamSoundWhileOverheat). Every
// sound these started stops at unequip, with the idle and shooting loops;
// the hit and recharge one-shots of each hit are left to end.
//
// Lying in the level: the near-weapon loop (pickIdleSoundController) may
// play exactly while the weapon is dropped; dropping stops the idle loop.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "combat/model/hit_info.hpp"
#include "combat/weapon_base_component.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace FyrnCommon::SoundManager {
class AudioSourceWrapper;
class SoundManager;
}  // namespace FyrnCommon::SoundManager

namespace Combat {

struct ShootingSoundInfo {
    FYRNCommon::SoundManager::SoundKey key;
    bool isWithFade = false;
    float duration = 0;
};
BOOST_DESCRIBE_STRUCT(ShootingSoundInfo, (), (key, isWithFade, duration))

class SoundWeaponComponent : public WeaponBaseComponent, public Engine::DI::IInjectable {
public:
    using SoundKey = FYRNCommon::SoundManager::SoundKey;
    using Wrapper = FyrnCommon::SoundManager::AudioSourceWrapper;

    SoundKey startFireSound;
    SoundKey hitSound;
    SoundKey deathFireSound;
    SoundKey idleSound;
    SoundKey rechargeSound;
    SoundKey overheatSound;
    bool shouldIdleUseFade = false;
    float playIdleFadeDuration = 0;
    float stopIdleFadeDuration = 0;
    Engine::Ref<Units::PlayerEntranceLoopSoundController> pickIdleSoundController;
    std::map<Units::AnimationAttackType, SoundKey> startAttackSoundByType;
    bool hasJamSoundWhileOverheat = false;
    SoundKey jamSound;
    std::vector<ShootingSoundInfo> shootingStartSounds;
    std::vector<ShootingSoundInfo> shootingEndSounds;
    SoundKey shootingLoopSoundKey;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(FyrnCommon::SoundManager::SoundManager* manager);

    void Initialize(Weapon* weapon) override;
    void Execute() override;
    void Dispose() override;
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;

    void OnDestroy() override;

    // The playing sounds that unequip stops, as kept (gone ones read none).
    const std::vector<Engine::Ref<Wrapper>>& ActiveSounds() const { return activeSounds; }
    Wrapper* IdleSound() const { return idleAudioSourceWrapper.Get(); }
    Wrapper* ShootingLoop() const { return loopShootingSound.Get(); }

    BOOST_DESCRIBE_CLASS(SoundWeaponComponent, (WeaponBaseComponent),
                         (startFireSound, hitSound, deathFireSound, idleSound, rechargeSound, overheatSound,
                          shouldIdleUseFade, playIdleFadeDuration, stopIdleFadeDuration, pickIdleSoundController,
                          startAttackSoundByType, hasJamSoundWhileOverheat, jamSound, shootingStartSounds,
                          shootingEndSounds, shootingLoopSoundKey),
                         (), ())

private:
    Wrapper* Play(const SoundKey& key);
    Wrapper* Play(const ShootingSoundInfo& info);
    void Keep(Wrapper* wrapper);
    void StartIdle();
    void StopIdle();
    void StopShootingLoop();
    void SetNearLoop(bool canPlay);
    void TryPlayShootingSounds(bool isAnyNear, bool hasBlockers);
    void OnAnyEnemyNear(bool isAnyNear);
    void OnShootingBlocked(bool isBlocked);
    void Unsubscribe();

    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    bool isInjected = false;
    Engine::Ref<Wrapper> idleAudioSourceWrapper;
    Engine::Ref<Wrapper> loopShootingSound;
    std::vector<Engine::Ref<Wrapper>> startShootingSoundWrappers;
    std::vector<Engine::Ref<Wrapper>> activeSounds;
    Engine::Subscription hit_;
    Engine::Subscription shot_;
    Engine::Subscription dropped_;
    Engine::Subscription overheated_;
    Engine::Subscription shootingBlocked_;
    Engine::Subscription enemyNear_;
    Engine::Subscription attackStarted_;
};

}  // namespace Combat
