#pragma once
// ItemsValuesList: a value per item key ("items_values_list"); the location
// info window orders the loot it shows by it.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Inventory {

struct ItemValue {
    std::string itemKey;
    float value = 0;

    ItemValue() = default;
    ItemValue(std::string itemKey, float value) : itemKey(std::move(itemKey)), value(value) {}
};
BOOST_DESCRIBE_STRUCT(ItemValue, (), (itemKey, value))

struct ItemsValuesList {
    std::vector<ItemValue> itemsValues;

    // The value of the first entry with the key; 0 without one.
    float GetItemValue(const std::string& itemKey) const;
    // Replaces the list by the pairs in order whose key the item factory can
    // make (defined in inventory/loot/); a key it cannot make goes into
    // wrongKeys, an empty key is skipped. True when wrongKeys stays empty.
    bool TrySetup(const std::vector<std::pair<std::string, float>>& valuesTuples, std::vector<std::string>& wrongKeys);
};
BOOST_DESCRIBE_STRUCT(ItemsValuesList, (), (itemsValues))

}  // namespace Inventory
