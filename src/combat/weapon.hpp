#pragma once
// Weapon: the hub of a weapon scene object. It holds one attack component
// and a list of pluggable components (WeaponBaseComponent) and fans its
// lifecycle out to them: the attack component first, then the components in
// list order (an attack component that is also listed is skipped in the
// list walk, so each call reaches it once). Execute reaches the listed
// components only; the owner calls it after Initialize, and the engine's
// Start of the weapon object runs it too when the weapon is initialised by
// then (a weapon a level places is initialised by its placer and executed
// when it starts).
//
// Equip takes the remote record and the common data of the unit's type,
// equips the parts, applies the unit type's WeaponSettings
// (ApplyWeaponSettingsByUnits: nothing changes without an entry; a negative
// extraExitRadius stands for attackRadius and a negative aimAngle for
// attackAngle), then the remote steps: the overriding records of the unit
// type (ApplyRemoteWeaponSettingsByUnits) and the remote record
// (TryApplyRemoteConfig); then it raises OnEquipped.
//
// Overriding records (TryApplyOverridingData): a WeaponModelOverridingData
// applies to the weapon (each number of 0 or more replaces the value, a
// negative one or NaN keeps it; push-force overriding is on only for True;
// ExtraExitRadius is not overridable and AimAngle does not follow
// attackAngle here); then the first listed component that accepts the
// record's kind gets it, and the walk stops; then the attack component
// always gets it (it takes only attack records).
// ApplyRemoteWeaponSettingsByUnits hands each record of the remote entry of
// exactly the unit type to TryApplyOverridingData, in order.
// TryApplyRemoteConfig: the record's death tuning (each entry, in order),
// then every listed overridable component, then the attack component, the
// last two also when there is no record.
//
// The template readers (Get...FromTemplate) give a value for a unit type
// without equipping: the remote record's value when it is greater than 0
// (unlike the dispatch, which takes 0), else the template's, else 0.
//
// Dropping (DropWeapon): the weapon is marked dropped and raises
// OnDropped(true) and OnDrop; it stays where it is (the bare hands stay
// under the unit's model, where the unit's weapon component put them). A
// SimpleWeapon (and so a UniversalWeapon) first leaves the hand: it is
// unequipped, goes under the current level's root (the scene root without
// a level) and is shown. DestroyWeapon(true) with durability left drops
// the weapon, which stays unpickable until its pickable component finds it
// at rest after its pick delay; otherwise its object is destroyed and
// OnDestroyed raised once.
//
// The item: BackpackItem is the weapon's item, made from its key on first
// use (a key that no store holds gives a "fist" item with one warning), with
// the reward flag set from IsPickableByReward. Durability, IsReward,
// CoolDownFactor and UnEquipTime read and write the item, each write saved
// into the item's additional data at once.
//
// Stats: GetStat makes the handler of a stat kind on first request
// (WeaponStatsFactory, bound to the weapon and its item as it is then) and
// keeps it; every request gives the handler's stat info computed anew.
// Modificators: InGameModificators is the list of the default modificators
// built once with the weapon's remote record (ModificatorsNonCached);
// GetModificatorsFromTemplate builds it with the remote record of the
// weapon's key, for weapon templates.
//
// A weapon offered for a rewarded ad (Initialize with isPickableByReward)
// reports the offer once, when it first comes into the game camera's view
// ("ad_rewarded_level_weapon"), and plays its rewarded effect in a loop;
// any other weapon stops that effect at once and hides it. The tracker is
// disposed when the weapon object is destroyed.
//
// As the killing object of the units it kills, the weapon gives its death
// tuning and its slicing and part-sticking components (found among the
// listed components by their interfaces).
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/base_stat_handler.hpp"
#include "combat/model/collider_info.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/model/i_weapon_overridable_component.hpp"
#include "combat/model/modificators_weapon_info.hpp"
#include "combat/model/vocabulary/weapon_type.hpp"
#include "combat/model/weapon_settings.hpp"
#include "combat/model/weapon_stat_type.hpp"
#include "combat/weapon_base_component.hpp"
#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/time/date_time.hpp"
#include "platform/util/destruction_watch.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/vocabulary/combat_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Units {
class BaseObject;
class BaseUnit;
}  // namespace Units

namespace Persistence {
class RewardedOfferTracker;
}

namespace Combat {

class ColliderSpawner;
class WeaponModelOverridingData;
struct WeaponCommonData;
struct WeaponRemoteConfig;

class Weapon : public Engine::Behaviour,
               public Units::IWeapon,
               public Units::IKillingObject,
               public IWeaponOverridingDataOwner,
               public IWeaponOverridableComponent {
public:
    static constexpr const char* WEAPON_WITHOUT_KEY = "fist";
    static constexpr const char* FIST_KEY = WEAPON_WITHOUT_KEY;
    static constexpr const char* REWARDED_WEAPON_ADS_PLACE = "ad_rewarded_level_weapon";
    using TimePoint = Engine::DateTime;

    // Template fields.
    std::string weaponKey;
    Units::AppliedDeathOnUnitInfo appliedOnUnitAppliedDeath;
    Engine::Ref<UI::EffectHandler> rewardedEffectHandler;
    Units::CombatType combatType = Units::CombatType::None;
    bool canWasteBullets = true;
    std::vector<WeaponSettingsByUnitType> weaponSettingsByUnits;
    Engine::Ref<BaseAttackComponent> attackComponent;
    std::vector<Engine::Ref<WeaponBaseComponent>> weaponBaseComponents;
    bool hasLifecycle = false;
    Combat::WeaponType weaponType = Combat::WeaponType::None;
    ModificatorsWeaponInfo defaultWeaponModificatorsList;

    // Damage terms.
    float DifficultyDamageMultiplier = 1;
    std::map<std::string, float> AdditionalDamageByProviderKey;

    // Events. The three an attack raises come first, beside the damage
    // terms it reads, so that an attack touches few of the weapon's lines.
    Engine::Event<Weapon*, bool> OnShot;
    Engine::Event<const std::vector<HitInfo>&> OnHit;
    Engine::Event<Weapon*> OnFired;
    Engine::Event<Weapon*> OnDestroyed;
    Engine::Event<Weapon*> OnDrop;
    Engine::Event<Weapon*> OnEquipped;
    Engine::Event<> DeathAttackStarted;
    Engine::Event<Engine::Transform*, Units::DamageableInfo> OnBeforeDamageDealToObject;
    Engine::Event<bool> OnIsPickableChanged;
    Engine::Event<bool> OnDropped;
    Engine::Event<> OnOverheated;
    // The one answer to a distance-damage request; none: 1.
    std::function<float(Engine::Transform*)> OnDistanceDamageMultiplierRequested;

    ~Weapon() override;

    // Virtual operations, in slot order.
    // The first listed component that sticks parts, and the first that
    // slices; none without one.
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override;
    Units::ICanSlice* SlicingObject() const override;
    void TryApplyRemoteConfig(const WeaponRemoteConfig* config) override;
    std::type_index OverridingDataType() const override;
    bool AcceptsOverridingData(const IWeaponOverridingData& record) const override;
    // A new WeaponModelOverridingData of the current per-unit values; the
    // push fields keep their defaults.
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }
    void TryApplyOverridingData(const IWeaponOverridingData* record) override;
    void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) override;
    virtual void SetColliderEnabled(bool isOn) { (void)isOn; }
    virtual std::vector<Engine::Collider*> GetWeaponColliders() const { return {}; }
    // The weapon's colliders ignore the shooter's colliders (isIgnore), or
    // meet them again.
    void IgnoreShooterCollider(bool isIgnore);
    virtual void Shot(bool isDeathAttack);
    void Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) override;
    void Execute() override;
    virtual void Dispose();
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    virtual void ForceFire();
    void DropWeapon() override;
    void DestroyWeapon(bool shouldDropPickableWeapon) override;
    virtual void ApplyWeaponSettingsByUnits(Units::UnitType unitType);
    Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &appliedOnUnitAppliedDeath; }
    void ApplyRemoteWeaponSettingsByUnits(Units::UnitType unitType);

    // The units' view.
    float WalkRadius() const override { return walkRadius_; }
    float AttackRadius() const override { return attackRadius_; }
    float AimRadius() const override { return aimRadius_; }
    float AttackAngle() const override { return attackAngle_; }
    float AimAngle() const override { return aimAngle_; }
    float ZOffsetForAttackAngledArea() const override { return zOffsetForAttackAngledArea_; }
    float ExtraExitRadius() const override { return extraExitRadius_; }
    float PushForce() const { return pushForce_; }
    float CriticalPushForce() const { return criticalPushForce_; }
    bool ShouldOverridePushForces() const { return shouldOverridePushForces_; }
    Engine::GameObject* WeaponObject() const override { return gameObject(); }
    std::string WeaponKey() const override { return weaponKey; }
    Units::CombatType CombatType() const override { return combatType; }
    void SetShooter(Units::BaseObject* unit) override;
    Units::BaseObject* Shooter() const;
    bool IsEquipped() const override { return isEquipped_; }
    bool IsInitialized() const { return isInitialized_; }
    bool IsExecuted() const { return isExecuted_; }
    std::shared_ptr<Inventory::IBackpackItem> WeaponBackpackItem() override;
    void SetBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) override;
    bool IsPickable() const override { return isPickable_; }
    void SetIsPickable(bool value) override;
    bool IsDropped() const override { return isDropped_; }
    void SetIsDropped(bool value) override;
    bool IsOverheated() const { return isOverheated_; }
    void SetIsOverheated(bool value);
    Engine::Event<>* OnDeathAttackStarted() override { return &DeathAttackStarted; }
    int GetIntDamage(bool isUseMultiplier, bool isUseClothes) const override;
    bool IsPickableByReward() const { return isPickableByReward_; }
    bool IsOneTimeReward() const { return isOneTimeReward_; }
    Units::UnitType InitializedFor() const { return initializedFor_; }
    const WeaponCommonData* CommonData() const { return commonData_; }
    const WeaponRemoteConfig* RemoteConfig() const { return remoteConfig_; }

    // The item and the values it keeps.
    const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& BackpackItem();
    float Durability();
    void SetDurability(float value);
    bool IsReward();
    void SetIsReward(bool value);
    float CoolDownFactor();
    void SetCoolDownFactor(float value);
    TimePoint UnEquipTime();
    void SetUnEquipTime(TimePoint value);

    // Moves the rewarded effect to a world position; nothing without one.
    void TrySetRewardEffectPosition(const glm::vec3& position);
    // The tracker of the rewarded offer; none unless the weapon was
    // initialised as pickable by reward.
    const Persistence::RewardedOfferTracker* RewardedOfferTracker() const { return rewardedOfferTracker_.get(); }

    void DisableWasteBullets() { canWasteBullets = false; }
    template <class T>
    T* GetWeaponComponent();
    bool ContainsComponent(const WeaponBaseComponent* component) const;
    // The stat info of the kind; none for None.
    std::shared_ptr<const UI::IStatInfo> GetStat(WeaponStatType statType);
    const ModificatorsWeaponInfo::Modificators& InGameModificators() const;
    const ModificatorsWeaponInfo::Modificators& ModificatorsNonCached() const;
    const ModificatorsWeaponInfo& DefaultWeaponModificatorsList() const { return defaultWeaponModificatorsList; }
    const ModificatorsWeaponInfo::Modificators& GetModificatorsFromTemplate() const;
    // The kinds of GetModificatorsFromTemplate, in order.
    std::vector<Units::ModificatorType> GetModificatorTypesFromTemplate() const;

    // Template-or-remote values for a unit type (remote record or none).
    float GetAimRadiusFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    float GetAttackRadiusFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    float GetAttackAngleFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    int GetDamageFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    int GetAttacksCountFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;
    float GetFireDelayFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const;

    float WeaponDamageMultiplier() const;
    void AddAdditionalDamage(const std::string& providerKey, float damage);
    void RemoveAdditionalDamage(const std::string& providerKey);
    float WeaponAdditionalDamage() const;
    float GetPushForce(bool isCritical) const;
    float RequestDistanceDamageMultiplier(Engine::Transform* transform) const;

    // Event raisers used by the attack components.
    void InvokeOnShot(bool isDeathAttack) { OnShot.Raise(this, isDeathAttack); }
    void InvokeOnDrop() { OnDrop.Raise(this); }
    void InvokeOnFired() { OnFired.Raise(this); }
    void InvokeOnAttackDamaged();
    void InvokeOnBeforeDamageDeal(Engine::Transform* transform, const Units::DamageableInfo& info) {
        OnBeforeDamageDealToObject.Raise(transform, info);
    }
    void InvokeOnHit(const std::vector<HitInfo>& hits);

    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(Weapon, (),
                         (weaponKey, appliedOnUnitAppliedDeath, rewardedEffectHandler, combatType, canWasteBullets,
                          weaponSettingsByUnits, attackComponent, weaponBaseComponents, hasLifecycle, weaponType,
                          defaultWeaponModificatorsList),
                         (), ())

protected:
    void SetEquipped(bool value) { isEquipped_ = value; }
    // The weapon goes under the current level's root (the scene root
    // without a level) and is shown.
    void MoveToLevel();

private:
    template <class F>
    void ForEachComponent(F&& call);
    void ApplyModelOverridingData(const WeaponModelOverridingData& record);

    void SetShooterObject(Units::BaseObject* unit);
    void StartRewardedOffer();
    void DisposeRewardedOffer();

    std::shared_ptr<Weapons::Data::BackpackWeaponItem> backpackItem_;
    Engine::Ref<Units::BaseObject> shooter_;
    // The shooter as a unit, cast once when it is set: the hits go to its
    // hit notification.
    Engine::Ref<Units::BaseUnit> shooterUnit_;
    // Beside the shooter: a hit report reads both.
    Engine::DestructionWatch destructionWatch_;
    // The shooter unit as last looked up (alive, or none), and
    // Engine::Object::DestructionCount() then (the greatest count: not
    // since it was set); a hit report reads no life record while no object
    // has been destroyed since.
    mutable Units::BaseUnit* liveShooterUnit_ = nullptr;
    mutable std::uint64_t shooterUnitSeenAt_ = std::numeric_limits<std::uint64_t>::max();
    Units::BaseUnit* LiveShooterUnit() const {
        if (shooterUnitSeenAt_ != Engine::Object::DestructionCount()) [[unlikely]] {
            shooterUnitSeenAt_ = Engine::Object::DestructionCount();
            liveShooterUnit_ = shooterUnit_.Get();
        }
        return liveShooterUnit_;
    }
    std::shared_ptr<Persistence::RewardedOfferTracker> rewardedOfferTracker_;
    const WeaponCommonData* commonData_ = nullptr;
    const WeaponRemoteConfig* remoteConfig_ = nullptr;
    Units::UnitType initializedFor_ = Units::UnitType::None;
    std::unordered_map<std::type_index, Engine::Ref<WeaponBaseComponent>> cachedWeaponComponents_;
    std::map<WeaponStatType, std::unique_ptr<BaseStatHandler>> stats_;
    Engine::Subscription attackDeathStarted_;
    float aimRadius_ = 0;
    float aimAngle_ = 0;
    float attackRadius_ = 0;
    float attackAngle_ = 0;
    float extraExitRadius_ = 0;
    float walkRadius_ = 0;
    float zOffsetForAttackAngledArea_ = 0;
    float pushForce_ = 0;
    float criticalPushForce_ = 0;
    bool shouldOverridePushForces_ = false;
    bool isPickableByReward_ = false;
    bool isOneTimeReward_ = false;
    bool isInitialized_ = false;
    bool isExecuted_ = false;
    bool isEquipped_ = false;
    bool isPickable_ = false;
    bool isDropped_ = false;
    bool isOverheated_ = false;
};

template <class T>
T* Weapon::GetWeaponComponent() {
    auto cached = cachedWeaponComponents_.find(typeid(T));
    if (cached != cachedWeaponComponents_.end()) return dynamic_cast<T*>(cached->second.Get());
    for (const Engine::Ref<WeaponBaseComponent>& component : weaponBaseComponents) {
        if (auto* found = dynamic_cast<T*>(component.Get())) {
            cachedWeaponComponents_[typeid(T)] = component;
            return found;
        }
    }
    return nullptr;
}

// The bare hands: no physics, no colliders.
class FistWeapon : public Weapon {
public:
    BOOST_DESCRIBE_CLASS(FistWeapon, (Weapon), (), (), ())
};

// A weapon model driven by an animator: each shot sets its "Attack"
// trigger; equipping puts it at the hand's origin.
class SimpleWeapon : public Weapon {
public:
    static constexpr const char* ATTACK_KEY = "Attack";
    static int AttackHashKey();

    Engine::Ref<Engine::Animator> animator;
    bool canBreakParts = true;

    void Shot(bool isDeathAttack) override;
    void Equip(Units::BaseUnit* unit) override;
    void DropWeapon() override;

    BOOST_DESCRIBE_CLASS(SimpleWeapon, (Weapon), (animator, canBreakParts), (), ())
};

// A weapon that can lie in a level: a rigidbody and a collider spawned from
// colliderInfo on the ground-object layer while its physics is on. Dropping
// pushes it back within the common data's scatter cone (without common data
// it falls with no push and one warning).
class UniversalWeapon : public SimpleWeapon, public Engine::DI::IInjectable {
public:
    bool shouldFreezeOnStart = true;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Transform> colliderParent;
    bool shouldDrawCollider = true;
    std::shared_ptr<Colliders::ColliderInfos::ColliderInfo> colliderInfo;

    ~UniversalWeapon() override;

    void Construct(ColliderSpawner* spawner) { colliderSpawner_ = spawner; }
    void Inject(const Engine::DI::DiContainer& container) override;
    void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) override;
    std::vector<Engine::Collider*> GetWeaponColliders() const override;
    void Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) override;
    void Equip(Units::BaseUnit* unit) override;
    void DropWeapon() override;
    Engine::Rigidbody* Rigidbody() const { return rigidbody.Get(); }
    Engine::Collider* MainCollider() const { return currentCollider_.Get(); }

    BOOST_DESCRIBE_CLASS(UniversalWeapon, (SimpleWeapon),
                         (shouldFreezeOnStart, rigidbody, colliderParent, shouldDrawCollider, colliderInfo), (), ())

private:
    void ReleaseCollider();

    ColliderSpawner* colliderSpawner_ = nullptr;
    Engine::Ref<Engine::Collider> currentCollider_;
};

}  // namespace Combat
