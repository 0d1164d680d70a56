#pragma once
// MapFogRemoteInfo: the fog of the world map ("map_fog_remote_info"):
// whether the fog logic is used, the data of each fog level, and the radio
// tower levels that the start-up save fix maps to fog levels.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "missions/model/vocabulary/mission_number.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct MapFogLevelData {
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue shaderRadiuses;  // inner and outer radius
    glm::vec3 showFogCameraPosition{0.0f};
    glm::vec3 showFogCameraRotation{0.0f};  // Euler angles in degrees
    float showFogLocationUiHeight = 0;
    std::vector<LocationType> unlockLocationTypes;
};
BOOST_DESCRIBE_STRUCT(MapFogLevelData, (),
                      (shaderRadiuses, showFogCameraPosition, showFogCameraRotation, showFogLocationUiHeight,
                       unlockLocationTypes))

struct RadioTowerRollInfo {
    Missions::MissionNumber missionNumber;
    int radioLevel = 0;
    int mapFogLevel = 0;
};
BOOST_DESCRIBE_STRUCT(RadioTowerRollInfo, (), (missionNumber, radioLevel, mapFogLevel))

struct MapFogRemoteInfo {
    bool isIncreaseFogLogic = false;
    std::vector<MapFogLevelData> mapFogLevelDatas;  // by fog level from 0
    std::vector<RadioTowerRollInfo> radioTowerRollInfos;
};
BOOST_DESCRIBE_STRUCT(MapFogRemoteInfo, (), (isIncreaseFogLogic, mapFogLevelDatas, radioTowerRollInfos))

}  // namespace WorldMap
