#pragma once
// ItemData: one stack of items as configurations, rewards, recipes, missions
// and saves describe it. A type of None means every item store is asked.
// The cached backpack item and the item creation come with the item
// factory.
#include <boost/describe/class.hpp>
#include <string>

#include "inventory/backpack_item_type.hpp"

namespace Inventory {

struct ItemData {
    std::string itemKey;
    int itemAmount = 1;
    BackpackItemType itemType = BackpackItemType::None;
    std::string additionalData;
    bool isCrafted = false;

    ItemData() = default;
    ItemData(std::string itemKey, int itemAmount, BackpackItemType itemType = BackpackItemType::None,
             bool isCrafted = false, std::string additionalData = {})
        : itemKey(std::move(itemKey)),
          itemAmount(itemAmount),
          itemType(itemType),
          additionalData(std::move(additionalData)),
          isCrafted(isCrafted) {}
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (itemKey, itemAmount, itemType, additionalData, isCrafted))

}  // namespace Inventory
