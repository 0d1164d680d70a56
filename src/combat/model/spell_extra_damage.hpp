#pragma once
// The extra damage the selected spells add to a weapon, as the spells
// manager gives it (Skills::SpellsManager::GetSpellExtraDamage) and the
// weapon stats show and apply it: one line per spell, and the weapon as the
// spells' conditions see it.
#include <string>
#include <vector>

#include "combat/model/vocabulary/weapon_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Inventory {
class IBackpackItem;
}

namespace Combat {

// One extra-damage line: a flat addition, or a multiplier (isMultiplier).
struct SpellExtraDamage {
    std::string name;
    float value = 0;
    bool isMultiplier = false;
};

// The weapon as the spells' conditions see it.
struct ExtraDamageWeapon {
    std::string weaponKey;
    WeaponType weaponType = WeaponType::None;
    // The kinds of the weapon's template modificators, in order.
    std::vector<Units::ModificatorType> templateModificatorTypes;
    // The item the weapon stands for, or none.
    const Inventory::IBackpackItem* backpackItem = nullptr;
};

}  // namespace Combat
