#pragma once
// AutoLootConfig: a location's auto loot: weighted item groups, each with
// the weight budget drawn from it, and the price of one auto loot.
#include <boost/describe/class.hpp>
#include <vector>

#include "inventory/model/currency_item.hpp"
#include "inventory/model/vocabulary/weighted_items_group.hpp"

namespace WorldMap {

struct AutoLootItemsGroup {
    Inventory::WeightedItemsGroup itemsGroup;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(AutoLootItemsGroup, (), (itemsGroup, weight))

struct AutoLootConfig {
    std::vector<AutoLootItemsGroup> itemsGroups;
    Inventory::CurrencyItem currencyItem;
};
BOOST_DESCRIBE_STRUCT(AutoLootConfig, (), (itemsGroups, currencyItem))

}  // namespace WorldMap
