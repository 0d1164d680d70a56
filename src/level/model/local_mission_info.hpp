#pragma once
// LocalMissionInfo: one entry of a level's local missions: the connector
// key a mission slot of the story chain names, the connector that fills the
// level's copy of that slot's mission with the level's objects, and an
// authored mission object kept with the entry.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "missions/model/i_mission.hpp"
#include "missions/model/i_mission_connector.hpp"

namespace Level {

struct LocalMissionInfo {
    std::string connectorKey;
    std::shared_ptr<Missions::IMissionConnector> missionLevelConnector;
    std::shared_ptr<Missions::IMission> mission;
};
BOOST_DESCRIBE_STRUCT(LocalMissionInfo, (), (connectorKey, missionLevelConnector, mission))

}  // namespace Level
