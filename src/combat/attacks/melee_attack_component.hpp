#pragma once
// MeleeAttackComponent: the attack of melee weapons (bats, axes, claws).
//
// Combos: at initialisation the attack sequences are copied from the
// weapon's combat type (CombatData, with the two-handed weapon's as the
// fallback; critical attacks become normal ones without
// canUseCriticalAttack), unless the component brings its own
// (isRewriteAttackSequence). In each sequence the attacks that do not
// rewrite their animation are numbered FirstHit, SecondHit... starting again
// at FirstHit past the sequence's length (or past TenthHit). Every fire
// takes the next attack of the combo; an empty combo is refilled from all
// sequences in order, a sequence with a random start rotated to a start
// drawn uniformly. The combo is lost (the next fire starts it again) after
// LoseComboDelay seconds of scaled time without a fire (the weapon's own
// delay when isRewriteLoseComboDelay or the remote record says so, else
// CombatData's). A weapon whose combo holds no attack at all logs one
// error naming it at initialisation and never fires.
//
// A fire plays the attack's animation at the attack speed (the critical
// speed for a critical attack), switches the weapon's trails on after the
// attack's trail-enable delay and off after its trail-disable delay, each
// times 2 - clamp(attack speed, 0, 2) (delayed calls bound to the
// component, TryEnableTrail), and, after its damage delay / attack speed
// (a pending call that pauses while the update loop is locked), makes the
// hit step: the weapon's shot, then the swing. The swing hits each body in
// the damage sphere in front of the check transform (against its forward,
// which the units' rotation transforms point away from their facing) once,
// in the overlap's order or nearest first, each with the multi-target
// factor of the targets already hit. A weapon with an attack collider
// instead hands the swing to its CollidedMeleeAttackSystem, which damages
// while the animation's damage window is open; an attack collider of
// another kind than box, sphere or capsule logs one error naming the
// weapon, and the weapon uses the damage sphere.
//
// One target (DamageCollider): a body counts (for the factor, the hits,
// the wear and the haptic) only when its damageable took the hit
// (TryDealDamage true), or, without a damageable, when it was pushed. A
// refused body still enters the swing's set of bodies, so each body is
// tried once per swing; its modificators and push are applied as for any
// other. The swing never hits its own unit.
//
// The damage-angle test (damageAngle 0 or more) measures the horizontal
// angle between the unit's forward and the direction from the weapon to
// the hit collider's closest point when the target moves to contact
// points, else to the target's position.
//
// The end of a swing that hit a body wears the player's weapon by one
// attack (whatever the number of bodies), raises the fired events and
// destroys the weapon when no attack is left. A swing that hit nothing
// changes nothing and raises nothing.
//
// The shooter's hold: an attack that locks rotation or freezes movement
// holds its shooter so from its fire to the end of its animation. The
// component keeps what it holds, so the hold is released once whatever
// ends it: the attack's own end, a next fire that holds less (an attack cut
// short by the next one, whose end then never matches), the unequip, the
// destruction. A weapon thus never leaves its holder locked.
//
// The death attack (shouldAttackOnKill): when the unit is killed, the
// pending hit is dropped and attackOnDamageInfo's attack is fired with its
// fixed damage (only the weapon's distance multiplier applies), sphere and
// delay; the fire after it waits attackOnDamageInfo.fireDelay. Respawn
// clears it.
//
// Every callback handed to the unit's animation, the tweens and the
// collided system checks that the component still exists. They reach it
// through a LifeHandle (platform/util/life_handle.hpp), which keeps each of
// them small enough to live inside its std::function: a fire allocates
// nothing.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/attacks/attack_component.hpp"
#include "combat/attacks/attack_effect_info.hpp"
#include "combat/model/animation_settings.hpp"
#include "combat/model/attack_on_damage_info.hpp"
#include "combat/model/attack_sequence_list.hpp"
#include "combat/model/attack_settings.hpp"
#include "combat/model/i_damage_collider.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/life_handle.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Units {
class AnimationUnitComponent;
class BaseObject;
struct AttackAnimationClipUpdateInfo;
}  // namespace Units

namespace Combat {

class CollidedMeleeAttackSystem;

class MeleeAttackComponent : public AttackComponent, public Core::ILateUpdate, public IDamageCollider {
public:
    static constexpr int HIT_COLLIDERS_COUNT = 20;

    // Authored settings.
    Engine::Ref<Engine::Collider> attackColliderForOverlap;
    float interpolateMagnitude = -1;
    std::map<Units::AnimationAttackType, Engine::Ref<Engine::Transform>> transformsForCalculateAttackDirection;
    bool shouldCheckDirectionBeforeAttack = true;
    float attackAngleVariation = 0.2f;
    bool shouldCheckDirectionBeforeDamage = false;
    float damageAngleVariation = 0.2f;
    bool canUseCriticalAttack = true;
    float damageAngle = -1;
    bool isRewriteAttackSequence = false;
    Core::AttackSequenceList attackInfo;
    bool isRewriteLoseComboDelay = false;
    float loseComboDelay = 0;
    bool shouldAttackOnKill = false;
    AttackOnDamageInfo attackOnDamageInfo;
    bool shouldUseAttackEffect = false;
    std::map<Units::AnimationAttackType, AttackEffectInfo> attackEffects;
    bool shouldChangeTransformToCheckDirection = false;
    Engine::Ref<Engine::Transform> transformToCheckDirection;
    bool shouldOrderDamagedCollidersByDistance = false;
    bool isDamageEnabledWhileWeaponUnequipped = true;

    // Run-time values.
    float LoseComboDelay = 0;
    Combat::DamageArea DamageAreaInfo;
    Combat::DamageArea CriticalDamageAreaInfo;
    int AttackLayerMask = -1;
    Combat::AnimationSettings AttackAnimationSettings;

    MeleeAttackComponent();
    ~MeleeAttackComponent() override;

    // Overrides, in slot order.
    void Initialize(Weapon* weapon) override;
    void Equip(Units::BaseUnit* unit) override;
    void Respawn() override;
    void UnEquip() override;
    void TryApplyOverridingData(const IWeaponOverridingData* data) override;
    void TryApplyRemoteConfig(const WeaponRemoteConfig* config) override;
    // The base record with the unit type's damage radius.
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;
    void OnObjectDestroyed() override;
    void AfterFire() override;
    void OnFireInterrupted() override;
    void StopAllEffects() override;
    void ForceStopAttack() override;
    void Fire(bool isDeathAttack) override;
    AttackDamageInfo GetAttackDamage() override;
    void ApplyAttackSettingsByUnits(Units::UnitType unitType) override;
    bool CanFireToUnit(Units::BaseObject* unit) const override;
    void UpdateManager_OnCanUpdateChange(bool canUpdate) override;
    void Weapon_OnDrop(Weapon* weapon) override;
    void Weapon_OnDestroy(Weapon* weapon) override;
    void DamageableUnitComponent_OnHit(const Units::DamageableInfo& info) override;
    void OnEnableHook() override;
    void OnDisableHook() override;
    void CustomLateUpdate(float deltaTime) override;
    bool DamageCollider(Engine::Collider* hitCollider, const glm::vec3& hitPosition, const glm::vec3& hitDirection,
                        int hitDamage, bool isCritical, Units::IDamageable*& damageable,
                        Units::DamageableInfo& damageableInfo) override;

    // Content check: no negative damage radius or damage delay, in the
    // settings of each unit type and in the death attack.
    std::string CheckContent() const;

    bool IsMelee() const override { return true; }
    bool ShouldAttackOnKill() const override { return shouldAttackOnKill; }

    // The combo-loss timer, made on first use.
    Engine::Tween* LoseComboTween();
    void StopCombo();
    void TryPrepareAttackSequence(bool shouldRefill);
    void EndAttack(Units::AnimationAttackType type);
#ifdef HF_DEVELOPER_TOOLS
    // Developer tool: the first collider among the children becomes the
    // attack collider.
    void Find();
#endif

    // Read access.
    const std::vector<Core::AttackInfo>& CurrentAttackSequence() const { return currentAttackSequence; }
    std::vector<Core::AttackSequenceInfo>& AttackInfos() { return attackInfo.list; }
    CollidedMeleeAttackSystem* CollidedSystem() const { return collidedMeleeAttackSystem.get(); }
    bool HasNoAttacks() const { return hasNoAttacks; }
    bool IsAttackOverridenByDeath() const { return isAttackOverridenByDeath; }
    bool HasPendingHit() const { return delayTween && delayTween->IsActive(); }
    Engine::Tween* PendingHit() const { return delayTween.get(); }
    Engine::Transform* CheckTransform() const { return shooterRotationTransform.Get(); }
    const glm::vec3& PreviousPosition() const { return previousPosition; }

    BOOST_DESCRIBE_CLASS(MeleeAttackComponent, (AttackComponent),
                         (attackColliderForOverlap, interpolateMagnitude, transformsForCalculateAttackDirection,
                          shouldCheckDirectionBeforeAttack, attackAngleVariation, shouldCheckDirectionBeforeDamage,
                          damageAngleVariation, canUseCriticalAttack, damageAngle, isRewriteAttackSequence, attackInfo,
                          isRewriteLoseComboDelay, loseComboDelay, shouldAttackOnKill, attackOnDamageInfo,
                          shouldUseAttackEffect, attackEffects, shouldChangeTransformToCheckDirection,
                          transformToCheckDirection, shouldOrderDamagedCollidersByDistance,
                          isDamageEnabledWhileWeaponUnequipped),
                         (), ())

private:
    void FillAttackSequences();
    AttackDamageInfo MakeDamageInfo(const Core::AttackInfo& attack, bool isDeathAttack);
    void HitStep();
    void DealSwing();
    void EndOfSwing();
    void OnAttackAnimationEnded(Units::AnimationAttackType firedType);
    void OnUnitKilled();
    bool PassesDamageAngle(Engine::Collider* hitCollider) const;
    void KillPendingHit();
    // The hold on the shooter becomes the attack's; a unit held before is
    // released first.
    void HoldShooter(Units::BaseUnit* unit, bool lockRotation, bool freezeMovement);
    void ReleaseShooter();
    void RegisterLate();
    void UnregisterLate();
    Engine::Transform* CheckOrOwnTransform() const;
    // The handle the callbacks reach the component through.
    Engine::LifeHandle<MeleeAttackComponent> Handle() { return lifeSlot_.Handle(this); }

    std::vector<Core::AttackInfo> currentAttackSequence;
    std::vector<const Engine::Transform*> damagedCharacters;
    // The bodies of this swing that took the hit or were pushed; the end of
    // the swing wears the weapon and reports only when there is one.
    int countedTargets = 0;
    std::vector<Engine::Collider*> hitColliders;
    std::vector<HitInfo> swingHits;
    std::vector<Engine::Ref<UI::EffectHandler>> currentAttackEffectHandlers;
    Engine::Ref<Engine::Transform> shooterRotationTransform;
    Engine::TweenPtr loseComboTween;
    Engine::TweenPtr delayTween;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    std::unique_ptr<CollidedMeleeAttackSystem> collidedMeleeAttackSystem;
    bool isAttackOverridenByDeath = false;
    bool shouldRefillNextAttack = false;
    bool shouldOverrideLoseComboDelay = false;
    bool hasNoAttacks = false;
    bool isLateRegistered = false;
    glm::vec3 previousPosition{0.0f};
    Engine::Subscription unitKilled_;
    Engine::Ref<Units::BaseUnit> heldShooter_;
    bool isRotationHeld_ = false;
    bool isMovementHeld_ = false;
    Engine::LifeSlot<MeleeAttackComponent> lifeSlot_;
};

}  // namespace Combat
