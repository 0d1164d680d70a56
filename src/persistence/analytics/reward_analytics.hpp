#pragma once
// Reward payloads of the offers and the daily missions (engine JSON): the
// shop's free chest and the daily missions' main reward. They are records
// of those subsystems, which fill them; they live here because the
// analytics write them.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "persistence/analytics/item_amount.hpp"

namespace Offers {

struct FreeChestBundleAnalyticsInfo {
    std::vector<Crafting::ItemAmount> rewards;  // one per reward of the preset, in order
};
BOOST_DESCRIBE_STRUCT(FreeChestBundleAnalyticsInfo, (), (rewards))

}  // namespace Offers

namespace Missions {

struct DailyMissionsMainRewardAnalyticInfo {
    std::vector<std::string> dailyMissionsKeys;
    std::vector<Crafting::ItemAmount> mainRewards;
};
BOOST_DESCRIBE_STRUCT(DailyMissionsMainRewardAnalyticInfo, (), (dailyMissionsKeys, mainRewards))

}  // namespace Missions
