#pragma once
// CraftedItemData: the result of a recipe as the craft settings name it: an
// item key and its crafting kind.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>

#include "crafting/model/vocabulary/craft_item_type.hpp"

namespace Inventory {

class CraftedItemData {
public:
    std::string itemKey;
    Crafting::CraftItemType itemType = Crafting::CraftItemType::None;

    CraftedItemData() = default;
    CraftedItemData(Crafting::CraftItemType itemType, std::string itemKey)
        : itemKey(std::move(itemKey)), itemType(itemType) {}

    CraftedItemData Clone() const { return *this; }

    BOOST_DESCRIBE_CLASS(CraftedItemData, (), (itemKey, itemType), (), ())
};

}  // namespace Inventory
