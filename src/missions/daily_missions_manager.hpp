#pragma once
// DailyMissionsManager: the daily missions (application-wide). This is the
// part the containers make: it holds its constructor arguments; the daily
// missions complete it.
#include <memory>
#include <utility>

#include "base/model/survivors_data.hpp"
#include "missions/model/daily_missions_config.hpp"
#include "missions/model/daily_missions_remote_info.hpp"

namespace Missions {

class DailyMissionsManager {
public:
    DailyMissionsManager(std::shared_ptr<DailyMissionsRemoteInfo> dailyMissionsRemoteInfo,
                         const DailyMissionsConfig* dailyMissionsConfig, const Base::SurvivorsData* survivorsData)
        : dailyMissionsRemoteInfo(std::move(dailyMissionsRemoteInfo)),
          dailyMissionsConfig(dailyMissionsConfig),
          survivorsData(survivorsData) {}

    std::shared_ptr<DailyMissionsRemoteInfo> dailyMissionsRemoteInfo;
    const DailyMissionsConfig* dailyMissionsConfig;
    const Base::SurvivorsData* survivorsData;
};

}  // namespace Missions
