#pragma once
// WeaponStatsFactory: one prototype handler per stat kind, bound to no
// weapon, made once, in the order Damage, Durability, Speed, Angle, Radius.
// GetStatsHandler makes the handler of a kind for a weapon and its item
// from the first prototype of that kind; none for a kind without one
// (None).
#include <memory>
#include <vector>

#include "combat/base_stat_handler.hpp"

namespace Combat {

class WeaponStatsFactory {
public:
    static const std::vector<std::unique_ptr<BaseStatHandler>>& StatsHandlers();
    static std::unique_ptr<BaseStatHandler> GetStatsHandler(Weapon* weapon,
                                                            std::shared_ptr<Inventory::IBackpackItem> backpackItem,
                                                            WeaponStatType statType);
};

}  // namespace Combat
