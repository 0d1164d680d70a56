#pragma once
// DailyMissionsRemoteInfo: the daily missions ("daily_missions_remote_info"):
// whether they exist, the story mission from which they are active, and the
// presets of a day's missions: pre-generated ones used first, one per day,
// then weighted random ones.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/random/random_objects.hpp"
#include "inventory/model/item_data.hpp"
#include "missions/model/i_mission.hpp"

namespace Missions {

// One daily mission: the wrapped mission, its rewards, and its key (a GUID
// text unique among the missions of the record, by which saved data refers
// to it). Its run-time state and events come with the daily missions.
struct DailyMission {
    std::shared_ptr<IMission> mission;
    std::vector<Inventory::ItemData> rewards;
    bool shouldSetMissionColoredText = false;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(DailyMission, (), (mission, rewards, shouldSetMissionColoredText, key))

struct DailyMissionsPreset {
    std::vector<DailyMission> dailyMissions;
    std::vector<Inventory::ItemData> rewards;  // the day's main reward
};
BOOST_DESCRIBE_STRUCT(DailyMissionsPreset, (), (dailyMissions, rewards))

struct DailyMissionsRemoteInfo {
    bool isEnabled = false;
    // 1-based number of the story mission, counted over all chapters.
    int unlockMissionNumber = 0;
    std::vector<DailyMissionsPreset> preGeneratedMissions;
    Core::RandomObjects<DailyMissionsPreset> randomMissionsPresets;
};
BOOST_DESCRIBE_STRUCT(DailyMissionsRemoteInfo, (),
                      (isEnabled, unlockMissionNumber, preGeneratedMissions, randomMissionsPresets))

}  // namespace Missions
