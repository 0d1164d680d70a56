#pragma once
// DailyMissionsMainRewardAnalyticInfo: the daily missions and their main
// reward as the analytics write them (engine JSON).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "crafting/model/item_amount.hpp"

namespace Missions {

struct DailyMissionsMainRewardAnalyticInfo {
    std::vector<std::string> dailyMissionsKeys;
    std::vector<Crafting::ItemAmount> mainRewards;
};
BOOST_DESCRIBE_STRUCT(DailyMissionsMainRewardAnalyticInfo, (), (dailyMissionsKeys, mainRewards))

}  // namespace Missions
