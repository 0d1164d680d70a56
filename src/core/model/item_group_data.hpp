#pragma once
// ItemGroupData: one group of items, shown under its name in the craft
// window (when it has a craft kind) and in the backpack (when it has an item
// kind).
#include <boost/describe/class.hpp>
#include <string>

#include "crafting/model/vocabulary/craft_item_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Core {

struct ItemGroupData {
    Crafting::CraftItemType craftItemType = Crafting::CraftItemType::None;
    Inventory::BackpackItemType backpackItemType = Inventory::BackpackItemType::None;
    std::string name;
    std::string manyName;  // the plural
};
BOOST_DESCRIBE_STRUCT(ItemGroupData, (), (craftItemType, backpackItemType, name, manyName))

}  // namespace Core
