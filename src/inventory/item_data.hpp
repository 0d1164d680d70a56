#pragma once
// ItemData: one stack of items as configurations, rewards, recipes, missions
// and saves describe it. Every field is saved, in this order. The cached
// backpack item that the item factory builds from the record lives with the
// item factory; it is never saved.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>

#include "core/settings/backpack_item_type.hpp"

namespace Inventory {

class ItemData {
public:
    std::string itemKey;
    int itemAmount = 1;
    // None: every item store is asked for the key.
    BackpackItemType itemType = BackpackItemType::None;
    // The kind-specific JSON of the item's additional data.
    std::string additionalData;
    bool isCrafted = false;

    ItemData() = default;
    ItemData(std::string itemKey, int itemAmount, BackpackItemType itemType, bool isCrafted,
             std::string additionalData)
        : itemKey(std::move(itemKey)),
          itemAmount(itemAmount),
          itemType(itemType),
          additionalData(std::move(additionalData)),
          isCrafted(isCrafted) {}

    bool IsCrafted() const { return isCrafted; }
    const std::string& AdditionalData() const { return additionalData; }
    ItemData Clone() const { return *this; }

    BOOST_DESCRIBE_CLASS(ItemData, (), (itemKey, itemAmount, itemType, additionalData, isCrafted), (), ())
};

}  // namespace Inventory
