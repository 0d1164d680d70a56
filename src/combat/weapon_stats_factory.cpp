/*
 * Keeps a fixed list of unbound handlers and answers a request by asking the matching one to
 * create a bound copy of its own kind. The caller owns the result, while the prototypes stay
 * shared.
 */
#include "combat/weapon_stats_factory.hpp"

#include "combat/damage_stat_handler.hpp"
#include "combat/weapon_stat_handlers.hpp"
#include "inventory/model/i_backpack_item.hpp"

namespace Combat {

const std::vector<std::unique_ptr<BaseStatHandler>>& WeaponStatsFactory::StatsHandlers() {
    static const std::vector<std::unique_ptr<BaseStatHandler>> handlers = [] {
        // Filled by push_back because an initializer list would have to copy the unique_ptr
        // elements.
        std::vector<std::unique_ptr<BaseStatHandler>> list;
        list.push_back(std::make_unique<DamageStatHandler>());
        list.push_back(std::make_unique<DurabilityStatHandler>());
        list.push_back(std::make_unique<SpeedStatHandler>());
        list.push_back(std::make_unique<AngleStatHandler>());
        list.push_back(std::make_unique<RadiusStatHandler>());
        return list;
    }();
    return handlers;
}

std::unique_ptr<BaseStatHandler> WeaponStatsFactory::GetStatsHandler(
    Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem, WeaponStatType statType) {
    // The item is moved only on the match, which returns at once, so no later turn sees it
    // emptied.
    for (const std::unique_ptr<BaseStatHandler>& prototype : StatsHandlers())
        if (prototype->StatType() == statType) return prototype->CreateInstance(weapon, std::move(backpackItem));
    return nullptr;
}

}  // namespace Combat
