#pragma once
// DamageStatHandler: the damage stat of a weapon. GetStatInfo gives the row
// (baseStatName, the weapon's damage for the Player with its remote record,
// Weapon::GetDamageFromTemplate) and then one row per extra-damage line of
// the selected spells with the modificators included: a flat addition as
// "+" and the value with at most two decimals, a multiplier as "+" and its
// percentage ((value - 1) x 100, "+25%" for 1.25).
//
// GetSpellExtraDamage asks the spells manager of the application container
// for the lines of this weapon and its item; without the manager, or with
// spells off, there are none.
#include <memory>
#include <string>
#include <vector>

#include "combat/base_stat_handler.hpp"
#include "combat/model/spell_extra_damage.hpp"

namespace Combat {

class DamageStatHandler : public BaseStatHandler {
public:
    static constexpr const char* DEFAULT_STAT_NAME = "Damage";

    DamageStatHandler() = default;
    DamageStatHandler(Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem,
                      std::string baseStatName = DEFAULT_STAT_NAME);

    WeaponStatType StatType() const override { return WeaponStatType::Damage; }
    std::shared_ptr<const UI::IStatInfo> GetStatInfo() const override;
    std::unique_ptr<BaseStatHandler> CreateInstance(
        Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const override;
    std::vector<SpellExtraDamage> GetSpellExtraDamage(bool includeModificators) const;

private:
    std::string baseStatName = DEFAULT_STAT_NAME;
};

}  // namespace Combat
