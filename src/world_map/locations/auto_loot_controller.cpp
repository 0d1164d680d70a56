/*
 * Turns an auto-loot configuration into item amounts: Budget sizes each group's draw, and
 * OpenAutoLoot merges the draws into one list.
 */
#include "world_map/locations/auto_loot_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace WorldMap {

int AutoLootController::Budget(int weight) const {
    // Rounding up means a small fraction still counts: weight 3 with multiplier 1.5 gives 4.5, so
    // a budget of 5.
    const double budget = std::ceil(static_cast<double>(weight) * static_cast<double>(multiplier));
    // A bad multiplier or weight gives no budget rather than an overflow.
    if (!std::isfinite(budget) || budget <= 0) return 0;
    // Capped while still a double, because converting an out-of-range double to int is undefined.
    return static_cast<int>(std::min(budget, static_cast<double>(std::numeric_limits<int>::max())));
}

AutoLootController::Amounts AutoLootController::OpenAutoLoot(const AutoLootConfig& config) const {
    Amounts result;
    for (const AutoLootItemsGroup& group : config.itemsGroups)
        for (const auto& drawn : group.itemsGroup.GetRandomItems(Budget(group.weight))) {
            // A linear search keeps first-come key order, which a map would lose.
            auto it = std::find_if(result.begin(), result.end(),
                                   [&drawn](const auto& entry) { return entry.first == drawn.first; });
            if (it == result.end())
                result.emplace_back(drawn.first, drawn.second);
            else
                it->second += drawn.second;
        }
    return result;
}

}  // namespace WorldMap
