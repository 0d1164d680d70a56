#pragma once
// SubLevelTeleportPointsInfo: one teleport point of a level with the level
// it leads to and the save key of the arrival point there.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/vocabulary/level_link.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class TeleportPoint;
}

namespace Level {

struct SubLevelTeleportPointsInfo {
    LevelLink targetLevelLink;
    Engine::Ref<LevelObjects::TeleportPoint> teleportPoint;
    std::string teleportPointExit;
};
BOOST_DESCRIBE_STRUCT(SubLevelTeleportPointsInfo, (), (targetLevelLink, teleportPoint, teleportPointExit))

}  // namespace Level
