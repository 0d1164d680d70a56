#pragma once
// GeneralInfo and the records derived from it: the snapshot of the player's
// situation that most analytics events carry, written with the library JSON
// form (public fields in the order below, bases first; dictionaries as
// objects keyed by their texts in key order; an absent text as null; a float
// that is not finite as null). AnalyticManager fills them at the moment of
// sending.
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Persistence {

struct JsonVector {
    float x = 0;
    float y = 0;
    float z = 0;
};
BOOST_DESCRIBE_STRUCT(JsonVector, (), (x, y, z))

struct WeaponAnalyticInfo {
    std::string key;
    float durability = 0;
};
BOOST_DESCRIBE_STRUCT(WeaponAnalyticInfo, (), (key, durability))

struct GeneralInfo {
    std::string qualityLevelType;
    std::string levelName;
    int openedLootsCount = 0;
    int openedLootsCountOnStartMission = 0;
    std::string activeMissionKey;
    int playerLevel = 0;
    float healthCount = 0;
    std::map<std::string, int> skillsByLevel;
    std::map<std::string, float> clothesInfo;
    int inventorySize = 0;
    int bot = 0;
};
BOOST_DESCRIBE_STRUCT(GeneralInfo, (),
                      (qualityLevelType, levelName, openedLootsCount, openedLootsCountOnStartMission, activeMissionKey,
                       playerLevel, healthCount, skillsByLevel, clothesInfo, inventorySize, bot))

struct ExtendedGeneralInfo : GeneralInfo {
    std::map<std::string, int> backpackResourceInfo;
    std::map<std::string, int> storageResourceInfo;
    std::vector<WeaponAnalyticInfo> weaponsInfo;
    std::map<std::string, int> buildingsInfo;
};
BOOST_DESCRIBE_STRUCT(ExtendedGeneralInfo, (GeneralInfo),
                      (backpackResourceInfo, storageResourceInfo, weaponsInfo, buildingsInfo))

struct DeathGeneralInfo : GeneralInfo {
    JsonVector coordinates;
    std::optional<std::string> reason;  // the killer's name, for the player's death only
};
BOOST_DESCRIBE_STRUCT(DeathGeneralInfo, (GeneralInfo), (coordinates, reason))

struct PlayerDeathGeneralInfo : ExtendedGeneralInfo {
    std::optional<std::string> killedBy;
    JsonVector deathPosition;
    int enemiesCountInRadius = 0;
    std::map<std::string, int> lostResources;
    float killedEnemiesPercent = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerDeathGeneralInfo, (ExtendedGeneralInfo),
                      (killedBy, deathPosition, enemiesCountInRadius, lostResources, killedEnemiesPercent))

}  // namespace Persistence
