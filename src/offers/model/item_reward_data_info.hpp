#pragma once
// ItemRewardDataInfo: one item of the fortune wheel's current cycle.
#include <boost/describe/class.hpp>
#include <string>

#include "inventory/model/item_data.hpp"

namespace FortuneWheel::Models {

struct ItemRewardDataInfo {
    Inventory::ItemData itemData;
    std::string itemRemoteKey;
    bool isCollected = false;
    bool isMainPrize = false;
};
BOOST_DESCRIBE_STRUCT(ItemRewardDataInfo, (), (itemData, itemRemoteKey, isCollected, isMainPrize))

}  // namespace FortuneWheel::Models
