#pragma once
// Weapon: the hub of a weapon scene object. It holds one attack component
// and a list of pluggable components (WeaponBaseComponent) and fans its
// lifecycle out to them: the attack component first, then the components in
// list order (an attack component that is also listed is skipped in the
// list walk, so each call reaches it once). Execute reaches the listed
// components only.
//
// Equip takes the remote record and the common data of the unit's type,
// equips the parts, applies the unit type's WeaponSettings
// (ApplyWeaponSettingsByUnits: nothing changes without an entry; a negative
// extraExitRadius stands for attackRadius and a negative aimAngle for
// attackAngle), applies the remote death tuning and raises OnEquipped.
//
// Dropping (DropWeapon): the weapon leaves the hand, goes under the current
// level's root (the scene root without a level), is shown, and raises
// OnDropped(true) and OnDrop. DestroyWeapon(true) with durability left drops
// the weapon as a pickable one; otherwise its object is destroyed and
// OnDestroyed raised once.
//
// The item: BackpackItem is the weapon's item, made from its key on first
// use (a key that no store holds gives a "fist" item with one warning), with
// the reward flag set from IsPickableByReward. Durability, IsReward,
// CoolDownFactor and UnEquipTime read and write the item, each write saved
// into the item's additional data at once.
//
// `stats` and `modificatorTypes` stand for the stat handlers and the
// modificator objects until those are built (GetStat gives the authored
// lines of a stat kind; InGameModificators the kinds).
//
// As the killing object of the units it kills, the weapon gives its death
// tuning (its slicing and part-sticking objects); TryApplyRemoteConfig
// applies the remote configuration's death tuning to it.
#include <boost/describe/class.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/model/collider_info.hpp"
#include "combat/model/hit_info.hpp"
#include "combat/model/vocabulary/weapon_type.hpp"
#include "combat/model/weapon_settings.hpp"
#include "combat/model/weapon_stat_type.hpp"
#include "combat/slicing_object.hpp"
#include "combat/weapon_base_component.hpp"
#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/time/date_time.hpp"
#include "ui/model/stat_info.hpp"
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

namespace Combat {

class ColliderSpawner;
struct WeaponCommonData;
struct WeaponRemoteConfig;

struct WeaponStatLines {
    WeaponStatType statType = WeaponStatType::None;
    std::vector<UI::StatInfo> lines;
};
BOOST_DESCRIBE_STRUCT(WeaponStatLines, (), (statType, lines))

class Weapon : public Engine::Behaviour, public Units::IWeapon, public Units::IKillingObject {
public:
    static constexpr const char* WEAPON_WITHOUT_KEY = "fist";
    static constexpr const char* FIST_KEY = WEAPON_WITHOUT_KEY;
    using TimePoint = Engine::DateTime;

    // Template fields.
    std::string weaponKey;
    Units::AppliedDeathOnUnitInfo appliedOnUnitAppliedDeath;
    Units::CombatType combatType = Units::CombatType::None;
    bool canWasteBullets = true;
    std::vector<WeaponSettingsByUnitType> weaponSettingsByUnits;
    Engine::Ref<BaseAttackComponent> attackComponent;
    std::vector<Engine::Ref<WeaponBaseComponent>> weaponBaseComponents;
    bool hasLifecycle = false;
    Combat::WeaponType weaponType = Combat::WeaponType::None;
    std::vector<Units::ModificatorType> modificatorTypes;
    std::vector<WeaponStatLines> stats;
    // The weapon's slicing and part-sticking objects (components on it or
    // its children), none by default.
    Engine::Ref<Combat::SlicingObject> slicingObject;
    Engine::Ref<Combat::StickBodyBreakingPartObject> stickBodyBreakingPartObject;

    // Damage terms.
    float DifficultyDamageMultiplier = 1;
    std::map<std::string, float> AdditionalDamageByProviderKey;

    // Events.
    Engine::Event<Weapon*> OnDestroyed;
    Engine::Event<Weapon*> OnDrop;
    Engine::Event<Weapon*> OnEquipped;
    Engine::Event<Weapon*> OnFired;
    Engine::Event<Weapon*, bool> OnShot;
    Engine::Event<> DeathAttackStarted;
    Engine::Event<Engine::Transform*, Units::DamageableInfo> OnBeforeDamageDealToObject;
    Engine::Event<const std::vector<HitInfo>&> OnHit;
    Engine::Event<bool> OnIsPickableChanged;
    Engine::Event<bool> OnDropped;
    Engine::Event<> OnOverheated;
    // The one answer to a distance-damage request; none: 1.
    std::function<float(Engine::Transform*)> OnDistanceDamageMultiplierRequested;

    ~Weapon() override;

    // Virtual operations, in slot order.
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override {
        return stickBodyBreakingPartObject.Get();
    }
    Units::ICanSlice* SlicingObject() const override { return slicingObject.Get(); }
    // Applies the remote configuration's death tuning (each entry of its
    // death type overrides, in order) to this weapon, then hands the record
    // to the attack component.
    virtual void TryApplyRemoteConfig(const WeaponRemoteConfig& config);
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }
    void TryApplyOverridingData(const Units::IOverridingData* data) override;
    void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) override;
    virtual void SetColliderEnabled(bool isOn) { (void)isOn; }
    virtual std::vector<Engine::Collider*> GetWeaponColliders() const { return {}; }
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

    void DisableWasteBullets() { canWasteBullets = false; }
    template <class T>
    T* GetWeaponComponent();
    bool ContainsComponent(const WeaponBaseComponent* component) const;
    const std::vector<UI::StatInfo>* GetStat(WeaponStatType statType) const;
    const std::vector<Units::ModificatorType>& InGameModificators() const { return modificatorTypes; }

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

    void OnDestroy() override;

    static int GetAttacksCountFromTemplate(const Weapon& weapon, const WeaponRemoteConfig* remoteConfig,
                                           Units::UnitType unitType);
    static std::vector<Units::ModificatorType> GetModificatorsFromTemplate(const Weapon& weapon);

    BOOST_DESCRIBE_CLASS(Weapon, (),
                         (weaponKey, appliedOnUnitAppliedDeath, combatType, canWasteBullets, weaponSettingsByUnits,
                          attackComponent, weaponBaseComponents, hasLifecycle, weaponType, modificatorTypes, stats,
                          slicingObject, stickBodyBreakingPartObject),
                         (), ())

protected:
    void SetEquipped(bool value) { isEquipped_ = value; }
    // The weapon goes under the current level's root (the scene root
    // without a level) and is shown.
    void MoveToLevel();

private:
    template <class F>
    void ForEachComponent(F&& call);

    std::shared_ptr<Weapons::Data::BackpackWeaponItem> backpackItem_;
    Engine::Ref<Units::BaseObject> shooter_;
    const WeaponCommonData* commonData_ = nullptr;
    const WeaponRemoteConfig* remoteConfig_ = nullptr;
    Units::UnitType initializedFor_ = Units::UnitType::None;
    std::unordered_map<std::type_index, Engine::Ref<WeaponBaseComponent>> cachedWeaponComponents_;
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
