#pragma once
// Reward payloads of the offers and the daily missions (engine JSON): the
// shop's free chest and the daily missions' main reward. The features fill
// them from their presets and missions.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "persistence/analytics/analytic_item_amount.hpp"

namespace Persistence {

struct FreeChestBundleAnalyticsInfo {
    std::vector<AnalyticItemAmount> rewards;  // one per reward of the preset, in order
};
BOOST_DESCRIBE_STRUCT(FreeChestBundleAnalyticsInfo, (), (rewards))

struct DailyMissionsMainRewardAnalyticInfo {
    std::vector<std::string> dailyMissionsKeys;
    std::vector<AnalyticItemAmount> mainRewards;
};
BOOST_DESCRIBE_STRUCT(DailyMissionsMainRewardAnalyticInfo, (), (dailyMissionsKeys, mainRewards))

}  // namespace Persistence
