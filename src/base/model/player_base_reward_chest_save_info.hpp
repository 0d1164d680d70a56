#pragma once
// PlayerBaseRewardChestSaveInfo: the current base reward chest; a record
// without items means no chest.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/vocabulary/base_transform_point_link.hpp"
#include "inventory/model/item_data.hpp"

namespace Base {

struct PlayerBaseRewardChestSaveInfo {
    // The preset name, or the identifier of the mission action that made it.
    std::string preset;
    BaseTransformPointLink point;
    std::vector<Inventory::ItemData> items;
    // Never set by the game.
    bool wasSpawnedOnce = false;
    bool wasOpenedOnce = false;
};
BOOST_DESCRIBE_STRUCT(PlayerBaseRewardChestSaveInfo, (), (preset, point, items, wasSpawnedOnce, wasOpenedOnce))

}  // namespace Base
