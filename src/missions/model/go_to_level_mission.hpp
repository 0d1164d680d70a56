#pragma once
// GoToLevelMissionWithInfo: a story mission that asks the player to reach a
// level; GoToLevelMissionInfo.LevelKey names it. The world map reads it to
// keep a time-limited location of that level on the map while the mission
// runs.
#include <boost/describe/class.hpp>
#include <string>

#include "missions/model/i_mission.hpp"

namespace Missions {

struct GoToLevelMissionInfo {
    std::string LevelKey;
};
BOOST_DESCRIBE_STRUCT(GoToLevelMissionInfo, (), (LevelKey))

class GoToLevelMissionWithInfo : public IMission {
public:
    GoToLevelMissionInfo info;

    std::shared_ptr<IMission> Clone() const override { return std::make_shared<GoToLevelMissionWithInfo>(*this); }

    BOOST_DESCRIBE_CLASS(GoToLevelMissionWithInfo, (), (info), (), ())
};

}  // namespace Missions
