#pragma once
// WeightedItemsGroup: items with a weight per piece and an amount range
// (both ends included), from which a target weight is split into a random
// bundle (defined with the loot tools, inventory/loot/).
#include <boost/describe/class.hpp>
#include <map>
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

    // Sum of amount.minValue x weight and of amount.maxValue x weight
    // (saturating; 0 and 0 for an empty group).
    FyrnCommon::CustomTypes::MinMaxType::MinMaxInt GetMinMaxWeight() const;
    // Splits the weight (clamped into GetMinMaxWeight) into a bundle: every
    // item gets at least its minimum, the extra is spread in a random order
    // (the shared random source) and the last item of that order takes what
    // still fits. Item key -> amount, for the items that got pieces.
    std::map<std::string, int> GetRandomItems(int weight) const;
};
BOOST_DESCRIBE_STRUCT(WeightedItemsGroup, (), (weightedItems))

}  // namespace Inventory
