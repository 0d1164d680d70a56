#pragma once
// WeightedItemsGroup: items with a weight per piece and an amount range
// (both ends included), from which a target weight is split into a random
// bundle. The drawing comes with the loot tools.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"

namespace Inventory {

struct WeightedItem {
    std::string itemKey;
    int weight = 0;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxInt amount;
};
BOOST_DESCRIBE_STRUCT(WeightedItem, (), (itemKey, weight, amount))

struct WeightedItemsGroup {
    std::vector<WeightedItem> weightedItems;
};
BOOST_DESCRIBE_STRUCT(WeightedItemsGroup, (), (weightedItems))

}  // namespace Inventory
