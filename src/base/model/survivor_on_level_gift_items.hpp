#pragma once
// SurvivorOnLevelGiftItems: gift items waiting for the player in a game
// level; levelPath is the older form of levelKey, emptied by the migration.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Base {

struct SurvivorOnLevelGiftItems {
    std::string levelKey;
    std::string levelPath;
    std::vector<Inventory::ItemData> items;
};
BOOST_DESCRIBE_STRUCT(SurvivorOnLevelGiftItems, (), (levelKey, levelPath, items))

}  // namespace Base
