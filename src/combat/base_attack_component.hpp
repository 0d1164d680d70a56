#pragma once
// BaseAttackComponent: the attack of a weapon. Once equipped it runs the
// attack loop in the physics step (CustomFixedUpdate): while the shooter is
// alive, may attack and is not turning fast, it fires at its target when
// the wait since the last attack is strictly past the randomised delay, the
// target is alive, nothing blocks shooting and the change block after the
// equip has ended. The wait grows while the shooter has a unit in its target
// and nothing blocks shooting.
//
// The attack values (FirstAttackDelay ... ArmorDamage) are -1 until the
// first equip takes those of the shooter's unit type; a unit type without
// settings keeps them. TryApplyOverridingData: each number of an
// AttackWeaponOverridingData that is 0 or more replaces the value of every
// unit type's settings (attacksCount the default attack count), a negative
// one keeps it; an equipped attack takes the new values at once; a record of
// another kind is ignored. GetCurrentOverridingData gives a new
// DefaultAttackWeaponOverridingData of the unit type's settings (the
// all-defaults record, with one log line, for a unit type without
// settings). TryApplyRemoteConfig reads nothing here.
//
// The template readers: GetDamageFromTemplate and GetFireDelayFromTemplate
// give the remote attack record's value for the unit type when it is
// greater than 0, else the unit type's settings, else 0;
// GetMaxAttacksCountFromTemplate the remote attacksCount when greater than
// 0, else GetDefaultAttacksCount().
//
// Damage (GetDamage), in single-precision floats: the shooter's and the
// weapon's multipliers and the weapon's additional damage, ceiled; the
// critical coefficient; the multi-target factor; the clothes bonus (added
// after the factor, so a target of factor 0 still takes it); ceiled.
//
// Attacks are counted here: the attacks left follow the weapon item's
// durability (SetDurability at initialisation, at least 1 attack) and an
// attack that wears the weapon spends one (SpendAttack) and writes the new
// durability back into the item. Respawn refills them. A new maximum
// (SetMaxAttacksCount, also from a remote attacks count) keeps the share of
// attacks left, truncated: a fresh weapon stays full.
//
// Trails: the authored trail renderers (trailRenderers, newTrailRenderers)
// are hidden when the component is created (renderer off, still emitting).
// The trail effects (TrailEffects) are made on first use, also at creation,
// under NewTrailParent (newTrailsParent, else the component's own
// transform): one stopped copy of each template of weaponTrailInfo when
// shouldRewriteTrails, else of the weapon store's default trails.
// TryEnableTrail(isEnable, delay) plays or stops every trail effect: after
// delay seconds of game time for a delay of 0 or more (a delayed call linked
// to the object and bound to the component: one destroyed before it runs
// is never reached), at once for a negative delay, which first drops the
// pending delayed calls. Initialisation and an interrupted fire switch the
// trails off at once.
//
// The attack loop keeps the shooter, the target and the weapon it last
// found alive and reuses them while no object has been destroyed since and
// no reference was set again (Engine::Object::DestructionCount), so neither
// a step nor an attack reads an object's life record.
//
// CanFireToUnit is false while the wait since the last attack has not
// passed the randomised delay: every override keeps the base's test, so the
// attack loop asks it only once the wait has passed.
//
// Subclasses carry an attack out in Fire and report it: InvokeOnAnyHit per
// target, InvokeOnHit with the hits, then InvokeOnFired. InvokeOnHit plays
// the hit haptics (the critical one for a critical attack) when the
// weapon is the player's.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "combat/model/attack_damage_info.hpp"
#include "combat/model/attack_settings.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/model/i_weapon_overridable_component.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon_base_component.hpp"
#include "core/update/update_interfaces.hpp"
#include "inventory/model/weapon_trail_info.hpp"
#include "platform/events/event.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/destruction_watch.hpp"
#include "platform/util/life_handle.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Units {
class BaseObject;
class DamageableUnitComponent;
class DamageableInfo;
}  // namespace Units

namespace UI {
class EffectHandler;
}

namespace Combat {

class alignas(64) BaseAttackComponent : public WeaponBaseComponent,
                                        public Units::IAttackComponent,
                                        public Core::IFixedUpdate,
                                        public IWeaponOverridingDataOwner,
                                        public IWeaponOverridableComponent {
    // What a step reads of this object sits on one cache line: the one the
    // object's 64-byte alignment starts at the IFixedUpdate part, which the
    // update loop asks for ahead of the step (update_manager.hpp); the
    // shooter's look reads its own copy of the pointer there. What only an
    // attack reads comes on the lines after.
public:
    // The seconds waited since the last attack, and the seconds to wait.
    float currentFireDelay = 0;
    float randomizedFireDelay = 0;

private:
    // Engine::Object::DestructionCount() when the shooter, the target and
    // the weapon were last looked up (or the greatest count: none since the
    // shooter was set), and the shooter then: none when it was not alive.
    mutable std::uint64_t liveAt_ = std::numeric_limits<std::uint64_t>::max();
    mutable Units::BaseUnit* liveShooter_ = nullptr;

protected:
    bool isPrefired = false;
    bool isBlockedByChange = false;
    bool canWasteBullets = true;

private:
    // Whether shootBlockers holds any reason.
    bool shootBlocked_ = false;
    // Whether the target and the weapon were alive when last looked up.
    mutable bool targetAlive_ = false;
    mutable bool weaponAlive_ = false;

protected:
    Engine::Ref<Units::BaseObject> characterToShoot;

private:
    // The target's and the weapon's pointers when last looked up.
    mutable const void* seenTarget_ = nullptr;
    mutable const void* seenWeapon_ = nullptr;
    std::vector<const void*> shootBlockers;

    // What an attack reads besides, on the lines after those: its damage
    // info, counts, table and reports, then the values of its formula and
    // its wait.
protected:
    AttackDamageInfo currentDamageInfo;
    bool isPlayerOwner = false;
    int attackedTargets = 0;
    Engine::DestructionWatch destructionWatch;
    std::optional<int> maxAttacksCount;
    std::optional<int> attacksLeft;
    std::optional<std::vector<DamagePerMultiplyTargetsInfo>> damagePerMultiplyTargetsInfos;

public:
    Engine::Event<float, int> OnFiredEvent;  // (damage, attacks left)
    Engine::Event<Units::BaseObject*> OnInvokeOnAnyHit;
    bool shouldRandomizeFireDelay = true;

    // The attack values of the shooter's unit type.
    float FireDelay = -1;
    float FireVariation = -1;
    float AdditionalDelayAfterCritical = -1;
    int Damage = -1;
    float CriticalDamageCoefficient = -1;
    float ClothAdditionalDamage = 0;
    float FirstAttackDelay = -1;
    float DamageDelay = -1;
    float CriticalDamageDelay = -1;
    float ArmorDamage = -1;

    int defaultAttacksCount = 0;
    float timeToBlockAttackAfterChange = 0.45f;
    std::vector<AttackSettingsByUnitType> attackSettingsByUnits;
    // An attack that may run without enemies keeps its wait on equips and
    // resets.
    bool CanAttackWithoutEnemies = false;

    // Trails.
    std::vector<Engine::Ref<Engine::TrailRenderer>> trailRenderers;
    std::vector<Engine::Ref<Engine::TrailRenderer>> newTrailRenderers;
    bool shouldRewriteTrails = false;
    Inventory::WeaponTrailInfo weaponTrailInfo;
    Engine::Ref<Engine::Transform> newTrailsParent;

    Engine::Event<> OnDeathAttackStarted;
    Engine::Event<bool> OnShootingBlocked;

    ~BaseAttackComponent() override;

    // Lifecycle.
    void Initialize(Weapon* weapon) override;
    void Dispose() override;
    void Equip(Units::BaseUnit* unit) override;
    void Respawn() override;
    void UnEquip() override;
    void Awake() override { OnCreated(); }
    void OnDisable() override;
    void OnDestroy() override { OnObjectDestroyed(); }

    // Virtual operations, in slot order.
    virtual const AttackDamageInfo& CurrentDamageInfo() const { return currentDamageInfo; }
    virtual void SetCurrentDamageInfo(AttackDamageInfo info) { currentDamageInfo = std::move(info); }
    virtual int DefaultAttacksCount() const { return defaultAttacksCount; }
    virtual void SetDefaultAttacksCount(int count) { defaultAttacksCount = count; }
    // Final: the update loop calls it directly (Register).
    void CustomFixedUpdate(float fixedDeltaTime) final;
    std::type_index OverridingDataType() const override;
    bool AcceptsOverridingData(const IWeaponOverridingData& record) const override;
    void TryApplyOverridingData(const IWeaponOverridingData* record) override;
    void TryApplyRemoteConfig(const WeaponRemoteConfig* config) override { (void)config; }
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;
    virtual void OnCreated();
    virtual void OnObjectDestroyed();
    virtual void AfterFire();
    virtual void OnFireInterrupted();
    virtual void StopAllEffects() {}
    virtual void ForceStopAttack();
    // One attack. Here: the weapon shoots.
    virtual void Fire(bool isDeathAttack);
    float GetDurability() const override;
    virtual float GetDurabilityFromSaveData(Units::UnitType unitType) const;
    virtual int GetAttackCountLeft() const;
    virtual int GetAttackCountLeftFromTemplate(Units::UnitType unitType) const;
    virtual int GetDefaultAttacksCount() const { return DefaultAttacksCount(); }
    virtual void SetMaxAttacksCount(int count);
    virtual void SetDurability(float value);
    virtual AttackDamageInfo GetAttackDamage();
    virtual void ApplyAttackSettingsByUnits(Units::UnitType unitType);
    virtual void SetEnemy(Units::BaseObject* enemy);
    virtual bool CanFireToUnit(Units::BaseObject* unit) const;
    virtual void UpdateManager_OnCanUpdateChange(bool canUpdate) { (void)canUpdate; }
    virtual void Weapon_OnDrop(Weapon* weapon);
    virtual void Weapon_OnDestroy(Weapon* weapon);
    virtual void DamageableUnitComponent_OnHit(const Units::DamageableInfo& info);

    // The units' view.
    void ResetFireDelay() override;
    void AddShootBlocker(const void* reason) override;
    void RemoveShootBlocker(const void* reason) override;
    Engine::Event<float, int>* OnFired() override { return &OnFiredEvent; }
    bool IsMelee() const override { return false; }

    void CompleteFireDelay() { currentFireDelay = randomizedFireDelay; }
    bool IsShootBlocked() const { return shootBlocked_; }
    bool IsBlockedByChange() const { return isBlockedByChange; }
    bool CanShoot() const;
    Units::BaseObject* CharacterToShoot() const { return LiveTarget(); }
    // The default is asked for only when no maximum was set.
    int MaxAttacksCount() const { return maxAttacksCount ? *maxAttacksCount : DefaultAttacksCount(); }
    bool IsPlayerOwner() const { return isPlayerOwner; }
    bool IsRegistered() const { return isRegistered; }

    // The wait after an attack: FireDelay, randomised within FireVariation
    // when shouldRandomizeFireDelay (FireDelay 0 then waits forever), plus
    // AdditionalDelayAfterCritical after a critical attack.
    float RandomizedFireDelay() const;
    int GetDamage(bool isCritical, bool isUseMultiplier, bool isUseClothes, bool shouldUseMultiplyTargetsFactor) const;
    float GetMultiplyTargetsAttackFactor() const;
    void ChangeMassDamage(std::optional<std::vector<DamagePerMultiplyTargetsInfo>> table);
    const std::optional<std::vector<DamagePerMultiplyTargetsInfo>>& DamagePerMultiplyTargetsInfos() const {
        return damagePerMultiplyTargetsInfos;
    }
    int AttackedTargets() const { return attackedTargets; }
    void ApplyModificators(Engine::GameObject* collidedObject, const Units::DamageableInfo& appliedDamageableInfo,
                           std::optional<int> attackLayers = std::nullopt);

    // Reporting, called by the attacks.
    void InvokeOnHit(const AttackDamageInfo& attackDamageInfo, const std::vector<HitInfo>& hits);
    void InvokeOnFired(const AttackDamageInfo& attackDamageInfo);
    void InvokeOnAttackDamaged();
    void InvokeOnAnyHit(Engine::Collider* collider);
    void InvokeOnAnyHit(Units::BaseObject* unit);
    void DeathAttackStarted() { OnDeathAttackStarted.Raise(); }
    void ChangeWeapon();
    // One attack spent (when the weapon wears), its durability written back
    // into the weapon's item.
    void SpendAttack();

    const AttackSettings* GetAttackSettingsByUnitType(Units::UnitType unitType) const;
    void ResetDamage();
    int GetDamageFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    int GetMaxAttacksCountFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    float GetFireDelayFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;

    // Trails.
    Engine::Transform* NewTrailParent() const;
    const std::vector<Engine::Ref<UI::EffectHandler>>& TrailEffects();
    void TryEnableTrail(bool isEnable, float delay);
    // What identifies the pending delayed trail calls.
    const void* TrailDelayAnimationId() const { return &trailDelayAnimationId; }

    // 1 + the dot product of the horizontal direction towards the position
    // with the transform's forward: 2 straight ahead, 1 at right angles, 0
    // straight behind.
    static float GetAngleBetweenCharacterAndTransform(const glm::vec3& position, const Engine::Transform& transform,
                                                      glm::vec3* distance = nullptr);
    float GetAngleBetweenCharacterAndTransform(Units::BaseObject& character) const;

    BOOST_DESCRIBE_CLASS(BaseAttackComponent, (WeaponBaseComponent),
                         (shouldRandomizeFireDelay, timeToBlockAttackAfterChange, attackSettingsByUnits,
                          defaultAttacksCount, CanAttackWithoutEnemies, trailRenderers, newTrailRenderers,
                          shouldRewriteTrails, weaponTrailInfo, newTrailsParent),
                         (), ())

protected:
    void CheckTargetUnit();
    void SubscribeToUnit();
    void RemoveUnitHandlers();
    void Register();
    void Unregister();
    // The shooter, the target and the weapon (as weapon.Get()), each alive
    // or none. Each look checks only its own reference: a flag holds while
    // no object has been destroyed since the look that set it and its
    // reference still holds the pointer seen then. The shooter is set only
    // by the base's Equip, after which Equip forgets the looks (so the
    // shooter's look reads nothing of the reference, and a step reads only
    // its own line of this object).
    Units::BaseUnit* LiveShooter() const {
        if (liveAt_ != Engine::Object::DestructionCount()) [[unlikely]]
            ResolveLiveSlow();
        return liveShooter_;
    }
    Units::BaseObject* LiveTarget() const {
        if (liveAt_ != Engine::Object::DestructionCount() || seenTarget_ != characterToShoot.RawPointer()) [[unlikely]]
            ResolveLiveSlow();
        return targetAlive_ ? characterToShoot.RawPointer() : nullptr;
    }
    Weapon* LiveWeapon() const {
        if (liveAt_ != Engine::Object::DestructionCount() || seenWeapon_ != weapon.RawPointer()) [[unlikely]]
            ResolveLiveSlow();
        return weaponAlive_ ? weapon.RawPointer() : nullptr;
    }
    void ResolveLiveSlow() const;
    // The step, inlined into the update loop's call of this type
    // (CustomFixedUpdate); defined beside it, and used there only.
    [[gnu::always_inline]] inline void Step(float fixedDeltaTime);
    // The step's rarer cases, out of line: the wait has passed (it may
    // fire), or the shooter cannot attack now.
    [[gnu::noinline]] void StepPastWait(Units::BaseUnit& shooterUnit, float fixedDeltaTime);
    [[gnu::noinline]] void StepUnableToAttack(bool fastRotation);
    // The step after the looks went stale: looks again, then steps.
    [[gnu::noinline]] void StepAfterLookUp(float fixedDeltaTime);

    bool isRegistered = false;
    Engine::TweenPtr changeBlockTween;
    Engine::Ref<Units::DamageableUnitComponent> damageableUnitComponent;
    std::vector<Engine::Ref<UI::EffectHandler>> newTrails;
    char trailDelayAnimationId = 0;
    // What the delayed trail calls reach the component through.
    Engine::LifeSlot<BaseAttackComponent> trailLife_;

private:
    Engine::Subscription canUpdateChanged_;
    Engine::Subscription weaponDrop_;
    Engine::Subscription weaponDestroyed_;
    Engine::Subscription weaponEquipped_;
    Engine::Subscription hitTaken_;
    Engine::Subscription newTargetEnemy_;
    Engine::Subscription nearestUnitChanged_;
};

}  // namespace Combat
