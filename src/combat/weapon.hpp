#pragma once
// Weapon: the weapon scene component, as a template and as the instance in a
// unit's hand. This first form holds what the units read (the walk radius,
// the attack component, the combat kind and the attack and aim radii) and
// what the weapon store reads of a template: the weapon key (the item key),
// the combat kind, the weapon kind, the modificator kinds, the stat lines and
// the attack count. Equipping and attacking come with the weapons.
//
// GetStat gives the lines authored for a stat kind (none for a kind without
// lines). GetAttacksCountFromTemplate is the template's attack count and
// GetModificatorsFromTemplate its modificator kinds (the remote
// configuration's overrides of both come with the weapons).
//
// BackpackItem is the weapon's item, made from its key on first use; a key
// that no store holds gives a "fist" item.
//
// The hand-weapon protocol the units drive (Units::IWeapon): Initialize
// for a unit type (the flags and the common data of that type), Execute,
// Equip / UnEquip / IsEquipped, the shooter, DropWeapon (marks it dropped,
// OnDropped), DestroyWeapon (with shouldDropPickableWeapon and durability
// left the weapon stays in the world as a pickable weapon, unparented and
// shown; otherwise its object is destroyed and OnDestroyed raised),
// TryApplyOverridingData (to the attack component), SetPhysicsEnabled
// (recorded: the weapon bodies come with the weapons), the pickable and
// dropped flags, OnDeathAttackStarted and GetIntDamage (the attack's damage
// for the shooter's unit type, else the Player's, at least 1).
//
// As the killing object of the units it kills, the weapon gives its death
// tuning (its slicing and part-sticking objects); TryApplyRemoteConfig
// applies the remote configuration's death tuning to it.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/model/vocabulary/weapon_type.hpp"
#include "combat/model/weapon_stat_type.hpp"
#include "combat/slicing_object.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/model/stat_info.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/vocabulary/combat_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Units {
class BaseObject;
class BaseUnit;
}  // namespace Units

namespace Combat {

struct WeaponCommonData;
struct WeaponRemoteConfig;

struct WeaponStatLines {
    WeaponStatType statType = WeaponStatType::None;
    std::vector<UI::StatInfo> lines;
};
BOOST_DESCRIBE_STRUCT(WeaponStatLines, (), (statType, lines))

class Weapon : public Engine::Behaviour, public Units::IWeapon, public Units::IKillingObject {
public:
    static constexpr const char* FIST_KEY = "fist";

    // Within this distance of its target a unit holding the weapon stops
    // walking.
    float walkRadius = 0;
    Engine::Ref<BaseAttackComponent> attackComponent;
    std::string weaponKey;
    Units::CombatType combatType = Units::CombatType::None;
    Combat::WeaponType weaponType = Combat::WeaponType::None;
    std::vector<Units::ModificatorType> modificatorTypes;
    std::vector<WeaponStatLines> stats;
    int attacksCount = 0;
    Units::AppliedDeathOnUnitInfo appliedDeathOnUnitInfo;
    // Within attackRadius the weapon hits; within aimRadius a unit holding it
    // aims.
    float attackRadius = 0;
    float aimRadius = 0;

    Engine::Event<Weapon*> OnDestroyed;
    Engine::Event<Weapon*> OnDropped;
    Engine::Event<> DeathAttackStarted;

    float WalkRadius() const override { return walkRadius; }
    Engine::GameObject* WeaponObject() const override { return gameObject(); }
    std::string WeaponKey() const override { return weaponKey; }
    void Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) override;
    void Execute() override { isExecuted_ = true; }
    void SetShooter(Units::BaseObject* unit) override;
    Units::BaseObject* Shooter() const;
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override { isEquipped_ = false; }
    bool IsEquipped() const override { return isEquipped_; }
    void DropWeapon() override;
    void DestroyWeapon(bool shouldDropPickableWeapon) override;
    void TryApplyOverridingData(const Units::IOverridingData* data) override;
    void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) override;
    bool IsPhysicsEnabled() const { return isPhysicsEnabled_; }
    bool IsCollisionEnabled() const { return isCollisionEnabled_; }
    std::shared_ptr<Inventory::IBackpackItem> WeaponBackpackItem() override;
    void SetBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) override;
    bool IsPickable() const override { return isPickable_; }
    void SetIsPickable(bool value) override { isPickable_ = value; }
    bool IsDropped() const override { return isDropped_; }
    void SetIsDropped(bool value) override { isDropped_ = value; }
    Engine::Event<>* OnDeathAttackStarted() override { return &DeathAttackStarted; }
    int GetIntDamage(bool isUseMultiplier, bool isUseClothes) const override;
    bool IsExecuted() const { return isExecuted_; }
    Units::UnitType InitializedFor() const { return initializedFor_; }
    const WeaponCommonData* CommonData() const { return commonData_; }
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }
    Units::CombatType CombatType() const override { return combatType; }
    float AttackRadius() const override { return attackRadius; }
    float AimRadius() const override { return aimRadius; }
    const std::vector<UI::StatInfo>* GetStat(WeaponStatType statType) const;
    const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& BackpackItem();

    Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &appliedDeathOnUnitInfo; }
    // The weapon's slicing and part-sticking objects (components on it or
    // its children), none by default.
    Engine::Ref<Combat::SlicingObject> slicingObject;
    Engine::Ref<Combat::StickBodyBreakingPartObject> stickBodyBreakingPartObject;
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override {
        return stickBodyBreakingPartObject.Get();
    }
    Units::ICanSlice* SlicingObject() const override { return slicingObject.Get(); }
    // Applies the remote configuration's death tuning (each entry of its
    // death type overrides, in order) to this weapon.
    void TryApplyRemoteConfig(const WeaponRemoteConfig& config);

    static int GetAttacksCountFromTemplate(const Weapon& weapon, const WeaponRemoteConfig* remoteConfig,
                                           Units::UnitType unitType);
    static std::vector<Units::ModificatorType> GetModificatorsFromTemplate(const Weapon& weapon);

    BOOST_DESCRIBE_CLASS(Weapon, (),
                         (walkRadius, attackComponent, weaponKey, combatType, weaponType, modificatorTypes, stats,
                          attacksCount, appliedDeathOnUnitInfo, attackRadius, aimRadius, slicingObject,
                          stickBodyBreakingPartObject),
                         (), ())

private:
    std::shared_ptr<Weapons::Data::BackpackWeaponItem> backpackItem_;
    Engine::Ref<Units::BaseObject> shooter_;
    const WeaponCommonData* commonData_ = nullptr;
    Units::UnitType initializedFor_ = Units::UnitType::None;
    bool isPickableByReward_ = false;
    bool isOneTimeReward_ = false;
    bool isExecuted_ = false;
    bool isEquipped_ = false;
    bool isPickable_ = false;
    bool isDropped_ = false;
    bool isPhysicsEnabled_ = true;
    bool isCollisionEnabled_ = true;
};

// The bare hands.
class FistWeapon : public Weapon {
public:
    BOOST_DESCRIBE_CLASS(FistWeapon, (Weapon), (), (), ())
};

}  // namespace Combat
