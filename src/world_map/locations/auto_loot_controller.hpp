#pragma once
// AutoLootController: the draw of one auto loot. Each group of the
// configuration, in order, gets the budget weight x multiplier rounded up
// and splits it into items (WeightedItemsGroup::GetRandomItems); the
// groups' amounts are summed per item key, keys in the order they first
// come. The multiplier (1 at start) is the auto-loot skill's.
#include <string>
#include <utility>
#include <vector>

#include "world_map/model/auto_loot_config.hpp"

namespace WorldMap {

class AutoLootController {
public:
    using Amounts = std::vector<std::pair<std::string, int>>;

    explicit AutoLootController(float multiplier = 1.0f) : multiplier(multiplier) {}

    float Multiplier() const { return multiplier; }
    void SetMultiplier(float value) { multiplier = value; }

    // Item key -> amount for one auto loot; empty without groups.
    Amounts OpenAutoLoot(const AutoLootConfig& config) const;
    // The budget drawn from a group of that weight.
    int Budget(int weight) const;

private:
    float multiplier = 1.0f;
};

}  // namespace WorldMap
