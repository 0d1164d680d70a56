#pragma once
// ISpellsFeature: what combat asks of the spells feature (the spells
// manager, above the equipment): whether it is on (while it is, accessories
// cannot be equipped), and the extra damage the selected spells add to a
// weapon (GetSpellExtraDamage: one line per selected spell whose skill's
// condition passes for the weapon, in the selection's order; with
// includeModificators also the modificator multipliers). The spells manager
// implements it and is bound under this interface in the containers combat
// resolves it from.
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

class ISpellsFeature {
public:
    virtual ~ISpellsFeature() = default;
    virtual bool IsSpellsFeatureEnabled() const = 0;
    virtual std::vector<SpellExtraDamage> GetSpellExtraDamage(const ExtraDamageWeapon& weapon,
                                                              bool includeModificators) const {
        (void)weapon;
        (void)includeModificators;
        return {};
    }
};

}  // namespace Combat
