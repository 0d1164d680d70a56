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
// As the killing object of the units it kills, the weapon gives its death
// tuning (no slicing and no part-sticking object yet); TryApplyRemoteConfig
// applies the remote configuration's death tuning to it. Its physics switch
// is stored (the weapon's body comes with the weapons).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/slicing_object.hpp"
#include "combat/weapon_stat_type.hpp"
#include "combat/weapon_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/stat_info.hpp"
#include "units/core/combat_type.hpp"
#include "units/core/i_weapon.hpp"
#include "units/damage/applied_death_on_unit_info.hpp"
#include "units/damage/i_killing_object.hpp"
#include "units/damage/modificator_type.hpp"
#include "units/unit_type.hpp"

namespace Weapons::Data {
class BackpackWeaponItem;
}

namespace Combat {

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

    float WalkRadius() const override { return walkRadius; }
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }
    Units::CombatType CombatType() const override { return combatType; }
    float AttackRadius() const override { return attackRadius; }
    float AimRadius() const override { return aimRadius; }
    const std::vector<UI::StatInfo>* GetStat(WeaponStatType statType) const;
    const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& BackpackItem();
    void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) override {
        isPhysicsEnabled_ = isOn;
        isCollisionEnabled_ = shouldEnableCollision;
    }
    bool IsPhysicsEnabled() const { return isPhysicsEnabled_; }
    bool IsCollisionEnabled() const { return isCollisionEnabled_; }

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
    bool isPhysicsEnabled_ = false;
    bool isCollisionEnabled_ = false;
};

// The bare hands.
class FistWeapon : public Weapon {
public:
    BOOST_DESCRIBE_CLASS(FistWeapon, (Weapon), (), (), ())
};

}  // namespace Combat
