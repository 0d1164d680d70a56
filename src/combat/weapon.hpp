#pragma once
// Weapon: the weapon scene component, as a template and as the instance in a
// unit's hand. This first form holds what the weapon store reads of a
// template: the weapon key (the item key), the combat kind, the weapon kind,
// the modificator kinds, the stat lines and the attack count; the attack
// components and equipping come with the weapons.
//
// GetStat gives the lines authored for a stat kind (none for a kind without
// lines). GetAttacksCountFromTemplate is the template's attack count and
// GetModificatorsFromTemplate its modificator kinds (the remote
// configuration's overrides of both come with the weapons).
//
// BackpackItem is the weapon's item, made from its key on first use; a key
// that no store holds gives a "fist" item.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/combat_type.hpp"
#include "combat/modificator_type.hpp"
#include "combat/weapon_stat_type.hpp"
#include "combat/weapon_type.hpp"
#include "platform/object/behaviour.hpp"
#include "ui/stat_info.hpp"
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

class Weapon : public Engine::Behaviour {
public:
    static constexpr const char* FIST_KEY = "fist";

    std::string weaponKey;
    Combat::CombatType combatType = Combat::CombatType::None;
    Combat::WeaponType weaponType = Combat::WeaponType::None;
    std::vector<ModificatorType> modificatorTypes;
    std::vector<WeaponStatLines> stats;
    int attacksCount = 0;

    Combat::CombatType CombatType() const { return combatType; }
    const std::vector<UI::StatInfo>* GetStat(WeaponStatType statType) const;
    const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& BackpackItem();

    static int GetAttacksCountFromTemplate(const Weapon& weapon, const WeaponRemoteConfig* remoteConfig,
                                           Units::UnitType unitType);
    static std::vector<ModificatorType> GetModificatorsFromTemplate(const Weapon& weapon);

    BOOST_DESCRIBE_CLASS(Weapon, (), (weaponKey, combatType, weaponType, modificatorTypes, stats, attacksCount), (), ())

private:
    std::shared_ptr<Weapons::Data::BackpackWeaponItem> backpackItem_;
};

// The bare hands.
class FistWeapon : public Weapon {
public:
    BOOST_DESCRIBE_CLASS(FistWeapon, (Weapon), (), (), ())
};

}  // namespace Combat
