#pragma once
// GunAttackComponent: the attack of guns. Each attack of the cycle rolls a
// critical shot, plays the shooting animation and, after the damage delay
// (CriticalDamageDelay / criticalAnimationSpeed for a critical shot, else
// DamageDelay / animationSpeed, on a delayed call that pauses with the
// update loop and is linked to the component), fires the muzzle once along
// the horizontal aim turned by the shot's scatter angle (scatterCurve at a
// uniform random value in [-1, 1]), with one damage for the whole shot.
//
// Target test (CanFireToUnit): the base test; for non-player gunners
// (Zombie, Bot, Raider, Robot) no obstacle of EnemiesConfig's block-attack
// layers (triggers ignored) on a ray along the muzzle's forward as long as
// the shooter-target distance; with shouldCheckLayersBeforeFire nothing of
// the weapon-collision layers in a sphere of radiusToCheckLayers at
// transformToCheckLayers (else the muzzle); then the target within the
// muzzle's facing cone (2 minus the facing measure against the muzzle below
// attackAngleVariation: the muzzle's forward is where it shoots, as for the
// obstacle ray), or nearer to the muzzle than forceShootingRange.
//
// A shot ends (EndAttack: the unit's attack end event, the aim effect
// stopped with shouldStopEffectOnShoot, the rotation lock and the movement
// freeze released) when the unit leaves the attack animation the shot
// played, at an interruption and at UnEquip. A critical shot plays the same
// animation as a normal one, so it ends the same way.
//
// Wear: each shot costs one attack, or with shouldWasteBulletsOnlyIfDamaged
// each bullet that hit a damageable; the fired events follow every charge,
// and a gun with no attacks left leaves the unit's hand and is destroyed.
//
// A gun without a muzzle plays its animation and never shoots (warned once
// when it is created). A unit that lost CanAttack during the delay does not
// shoot; the attack still ends with its animation. Bullets in flight hold
// the gun weakly: a gun destroyed meanwhile hears nothing of them.
#include <boost/describe/class.hpp>
#include <utility>
#include <vector>

#include "combat/attacks/bullet_controller.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/model/animation_settings.hpp"
#include "platform/di/container.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/animation_curve.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Core {
class PausedDelayedCallsManager;
}

namespace Units {
class AnimationUnitComponent;
}

namespace Combat {

class GunAttackComponent : public BaseAttackComponent, public Engine::DI::IInjectable {
public:
    bool shouldUseShotEffect = false;
    UI::EffectGenerationInfo shotEffect;
    bool shouldUseAimEffect = false;
    UI::EffectGenerationInfo aimEffect;
    bool shouldPlayOnceIfUnitNear = false;
    bool shouldStopEffectOnShoot = false;
    bool shouldPlayEffectOnAnimationState = false;
    float animationNormalizedTimeForPlay = 0;
    float attackAngleVariation = 0.2f;
    Engine::Ref<Weapons::BulletController> bulletController;
    float bulletRange = 0;
    Engine::AnimationCurve scatterCurve;
    float forceShootingRange = 0.5f;
    float criticalChance = 0;
    Units::AnimationAttackType animationAttackType = Units::AnimationAttackType::FirstHit;
    bool shouldFreezeRotation = false;
    bool shouldFreezeMovement = false;
    bool shouldIgnoreYAxis = false;
    bool shouldWasteBulletsOnlyIfDamaged = false;
    bool shouldCheckLayersBeforeFire = false;
    float radiusToCheckLayers = 0;
    Engine::Ref<Engine::Transform> transformToCheckLayers;

    ~GunAttackComponent() override;

    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    const AttackDamageInfo& CurrentDamageInfo() const override { return currentDamageInfo; }
    void SetCurrentDamageInfo(AttackDamageInfo info) override { currentDamageInfo = std::move(info); }
    void TryApplyRemoteConfig(const WeaponRemoteConfig* config) override;
    void OnCreated() override;
    void OnObjectDestroyed() override;
    void OnFireInterrupted() override;
    void StopAllEffects() override;
    void Fire(bool isDeathAttack) override;
    AttackDamageInfo GetAttackDamage() override;
    void SetEnemy(Units::BaseObject* enemy) override;
    bool CanFireToUnit(Units::BaseObject* unit) const override;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(Core::PausedDelayedCallsManager* delayedCalls) { pausedDelayedCallsManager = delayedCalls; }

    // The shot step (run after the damage delay).
    void Shoot(bool isDeathAttack);
    // Wear for one shot or one damaging bullet: the fired events follow.
    void TryDecreaseAttacksCount();

    const AnimationSettings& CurrentAnimationSettings() const { return animationSettings; }
    std::size_t PendingShots() const { return attackTweens.size(); }
    float CurrentScatterAngle() const { return scatterAngle; }
    bool IsAttackRunning() const { return isAttackRunning; }

    BOOST_DESCRIBE_CLASS(GunAttackComponent, (BaseAttackComponent),
                         (shouldUseShotEffect, shotEffect, shouldUseAimEffect, aimEffect, shouldPlayOnceIfUnitNear,
                          shouldStopEffectOnShoot, shouldPlayEffectOnAnimationState, animationNormalizedTimeForPlay,
                          attackAngleVariation, bulletController, bulletRange, scatterCurve, forceShootingRange,
                          criticalChance, animationAttackType, shouldFreezeRotation, shouldFreezeMovement,
                          shouldIgnoreYAxis, shouldWasteBulletsOnlyIfDamaged, shouldCheckLayersBeforeFire,
                          radiusToCheckLayers, transformToCheckLayers),
                         (), ())

private:
    void EndAttack();
    void KillPendingShots();
    void PlayAimEffect();
    void OnBulletCollided(const HitInfo& hit, Engine::Collider* collider);
    void AttackStateExited(Units::AnimationAttackType type);

    std::vector<Engine::TweenPtr> attackTweens;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    AnimationSettings animationSettings;
    Core::PausedDelayedCallsManager* pausedDelayedCallsManager = nullptr;
    Engine::Ref<UI::EffectHandler> createdAimEffect;
    // The target test lets the aim effect play again when a wall hides the
    // target.
    mutable bool canPlayAimEffect = true;
    bool isAimEffectPlayedByAnimation = false;
    bool isAttackRunning = false;
    bool reportedNoDelayedCalls = false;
    // The animation the shot under way plays; its exit ends the shot.
    Units::AnimationAttackType playedAnimationType = Units::AnimationAttackType::None;
    float scatterAngle = 0;
    Engine::Subscription attackStateExited_;
};

}  // namespace Combat
