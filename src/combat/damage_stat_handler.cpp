#include "combat/damage_stat_handler.hpp"

#include "platform/util/format.hpp"
#include "units/model/i_weapon.hpp"

namespace Combat {

DamageStatHandler::DamageStatHandler(Units::IWeapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem,
                                     std::string baseStatName)
    : weapon(weapon), backpackItem(std::move(backpackItem)), baseStatName(std::move(baseStatName)) {}

UI::StatInfo DamageStatHandler::GetStatInfo() const {
    const int damage = weapon != nullptr ? weapon->GetIntDamage(false, false) : 0;
    return UI::StatInfo(baseStatName, Engine::Format("{0}", damage));
}

std::vector<SpellExtraDamage> DamageStatHandler::GetSpellExtraDamage(bool includeModificators) const {
    (void)includeModificators;
    return {};
}

}  // namespace Combat
