#pragma once
// ItemsValuesList: a value per item key ("items_values_list"); the location
// info window orders the loot it shows by it.
#include <boost/describe/class.hpp>
#include <string>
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
};
BOOST_DESCRIBE_STRUCT(ItemsValuesList, (), (itemsValues))

}  // namespace Inventory
