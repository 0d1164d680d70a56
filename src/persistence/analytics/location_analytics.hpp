#pragma once
// The travel and location payloads (engine JSON): the locations of a trip
// that spent energy, and the state of a level the player leaves.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Persistence {

struct EnergyAnalyticsInfo {
    std::string from;  // snake_case location types
    std::string to;
};
BOOST_DESCRIBE_STRUCT(EnergyAnalyticsInfo, (), (from, to))

struct LocationExitInfo {
    float killedEnemiesPercent = 0;
    std::vector<std::string> fixedObjectsKeys;
    float fixedObjectsPercent = 0;
};
BOOST_DESCRIBE_STRUCT(LocationExitInfo, (), (killedEnemiesPercent, fixedObjectsKeys, fixedObjectsPercent))

}  // namespace Persistence
