#pragma once
// TemporaryLocationsRemoteInfo: the time-limited locations
// ("time_limited_location_settings"): whether they exist, how many new
// appearances a calendar day allows over all sequences, and the sequences
// of locations that appear in turn.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct TemporaryLocationsSequence {
    // Available once the current story mission's number (global index + 1)
    // is at least this.
    int unlockMissionNumber = 0;
    Core::DurationSettings spawnLocationInterval;
    Core::DurationSettings locationDuration;
    Core::DurationSettings spawnDelayAfterEnterGame;
    std::vector<LocationType> locationsQueue;
    std::string key;  // the sequence in the save
};
BOOST_DESCRIBE_STRUCT(TemporaryLocationsSequence, (),
                      (unlockMissionNumber, spawnLocationInterval, locationDuration, spawnDelayAfterEnterGame,
                       locationsQueue, key))

struct TemporaryLocationsRemoteInfo {
    bool isTimeLimitedLocationsAvailable = false;
    int maxSpawnsPerDay = 0;
    std::vector<TemporaryLocationsSequence> locationsSequences;
};
BOOST_DESCRIBE_STRUCT(TemporaryLocationsRemoteInfo, (),
                      (isTimeLimitedLocationsAvailable, maxSpawnsPerDay, locationsSequences))

}  // namespace WorldMap
