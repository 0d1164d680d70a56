#pragma once
// FreeChestBundleAnalyticsInfo: the rewards of the shop's free chest as the
// analytics write them (engine JSON).
#include <boost/describe/class.hpp>
#include <vector>

#include "crafting/model/item_amount.hpp"

namespace Offers {

struct FreeChestBundleAnalyticsInfo {
    std::vector<Crafting::ItemAmount> rewards;  // one per reward of the preset, in order
};
BOOST_DESCRIBE_STRUCT(FreeChestBundleAnalyticsInfo, (), (rewards))

}  // namespace Offers
