#pragma once
// The siege events' payloads (engine JSON): a horde reaching the base, and
// the result of its attack.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "persistence/analytics/horde_destroy_object.hpp"

namespace Persistence {

struct CameToBaseAnalyticInfo {
    std::string hordeName;
    bool isOnlineStart = false;
};
BOOST_DESCRIBE_STRUCT(CameToBaseAnalyticInfo, (), (hordeName, isOnlineStart))

struct HordeResultAnalyticInfo : CameToBaseAnalyticInfo {
    int timeOnline = 0;          // seconds from the attack's start to its result
    bool defenceResult = false;  // the horde was defeated
    std::vector<HordeDestroyObject> brokenObjects;
};
BOOST_DESCRIBE_STRUCT(HordeResultAnalyticInfo, (CameToBaseAnalyticInfo), (timeOnline, defenceResult, brokenObjects))

}  // namespace Persistence
