#pragma once
// MissionActionRemoteInfo: the mission actions switched off remotely
// ("mission_actions_remote_info"): a zombie-attack action whose key is
// listed does nothing.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Missions {

struct MissionActionKey {
    std::string key;
};
BOOST_DESCRIBE_STRUCT(MissionActionKey, (), (key))

struct MissionActionRemoteInfo {
    std::vector<MissionActionKey> missionActionsToDisable;
};
BOOST_DESCRIBE_STRUCT(MissionActionRemoteInfo, (), (missionActionsToDisable))

}  // namespace Missions
