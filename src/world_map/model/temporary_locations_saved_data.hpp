#pragma once
// The saved state of the time-limited locations
// ("temporary_locations_sequences_saved_data", engine JSON; absent or
// unreadable reads as a new record).
//
// TemporaryLocationSequenceSavedData: one sequence's current or last
// appearance: its start and planned end (the date-times' 64-bit binary
// form, 0 before the first), the map's temporary spawn point it stands on
// (-1: none yet), its location, the queue index of its next location,
// whether the current story mission forced it and whether it was announced.
//
// TemporaryLocationsSequencesSavedData: the records by sequence and the
// count of new appearances made on one calendar day (spawnDayOfTheYear
// 1..366 of spawnYear; -1 at first). A record saved without spawnYear
// reads -1 there and so counts as another day.
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

struct TemporaryLocationSequenceSavedData {
    std::string key;
    std::int64_t openedDateTime = 0;
    std::int64_t closedDateTime = 0;
    int spawnPointIndex = -1;
    LocationType locationType = LocationType::None;
    int nextLocationQueueIndex = 0;
    bool isAfterLocalMission = false;
    bool isLocationAnnounced = false;

    TemporaryLocationSequenceSavedData() = default;
    explicit TemporaryLocationSequenceSavedData(std::string sequenceKey) : key(std::move(sequenceKey)) {}
};
BOOST_DESCRIBE_STRUCT(TemporaryLocationSequenceSavedData, (),
                      (key, openedDateTime, closedDateTime, spawnPointIndex, locationType, nextLocationQueueIndex,
                       isAfterLocalMission, isLocationAnnounced))

struct TemporaryLocationsSequencesSavedData {
    std::vector<TemporaryLocationSequenceSavedData> savedDatas;
    int daySpawnsCount = 0;
    int spawnDayOfTheYear = -1;
    int spawnYear = -1;

    // The record of the sequence; none when it has none.
    TemporaryLocationSequenceSavedData* Find(const std::string& sequenceKey) {
        for (TemporaryLocationSequenceSavedData& saved : savedDatas)
            if (saved.key == sequenceKey) return &saved;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(TemporaryLocationsSequencesSavedData, (),
                      (savedDatas, daySpawnsCount, spawnDayOfTheYear, spawnYear))

}  // namespace WorldMap
