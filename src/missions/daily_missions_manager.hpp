#pragma once
// DailyMissionsManager: the daily missions (application-wide), as the
// containers make it: it holds its constructor arguments, and its model,
// whose TryStartMissions a level calls when it starts (the requests are
// counted).
#include <memory>
#include <utility>

#include "base/model/survivors_data.hpp"
#include "missions/model/daily_missions_config.hpp"
#include "missions/model/daily_missions_remote_info.hpp"

namespace Missions {

class DailyMissionsModel {
public:
    void TryStartMissions() { ++startRequests; }
    int StartRequests() const { return startRequests; }

private:
    int startRequests = 0;
};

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
    DailyMissionsModel model;
};

}  // namespace Missions
