#pragma once
// Item lists of building prices and recipes: ItemsList and
// ItemsToUpgradeBuilding, each a list of ItemData.
#include <boost/describe/class.hpp>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace Base {

struct ItemsList {
    std::vector<Inventory::ItemData> itemDatas;
};
BOOST_DESCRIBE_STRUCT(ItemsList, (), (itemDatas))

struct ItemsToUpgradeBuilding {
    std::vector<Inventory::ItemData> itemDatas;
};
BOOST_DESCRIBE_STRUCT(ItemsToUpgradeBuilding, (), (itemDatas))

}  // namespace Base
