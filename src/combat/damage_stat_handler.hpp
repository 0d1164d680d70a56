#pragma once
// DamageStatHandler: the damage stat of a weapon as the stats and popups
// show it. GetStatInfo gives the weapon's damage line: the base label with
// the weapon's integer damage for the player (no multiplier, no clothes).
// GetSpellExtraDamage lists the extra damage the selected spells add to
// this weapon as (name, value, isMultiplier), and with
// includeModificators also the modificator multipliers. This first form
// stands for the spells switched off: there is no extra damage, so the
// damage line has only its base row and the list is empty; the spells
// complete it.
#include <memory>
#include <string>
#include <vector>

#include "ui/model/stat_info.hpp"

namespace Inventory {
class IBackpackItem;
}
namespace Units {
class IWeapon;
}

namespace Combat {

struct SpellExtraDamage {
    std::string name;
    float value = 0;
    bool isMultiplier = false;
};

class DamageStatHandler {
public:
    DamageStatHandler(Units::IWeapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem,
                      std::string baseStatName);

    UI::StatInfo GetStatInfo() const;
    std::vector<SpellExtraDamage> GetSpellExtraDamage(bool includeModificators) const;

private:
    Units::IWeapon* weapon;
    std::shared_ptr<Inventory::IBackpackItem> backpackItem;
    std::string baseStatName;
};

}  // namespace Combat
