#pragma once
// LevelLocationsDataHandler: the locations of the world map and their
// levels, over the remote list of level locations, with the saved current
// location and each location's saved current level (the level savings).
// Start-up, the level managers, the level saver and the analytics use it.
//
// The list order is the order of every search and names the first
// location. A location type listed twice keeps its first entry (one error).
// Refreshing locations are the ones the remote refreshing settings list
// (AbTestController::RefreshingLocationsSettings, read each time): a refresh
// is due when the location's period has passed since its last refresh (or
// it never had one), or when it is forced and the location has forced
// refreshes left; a refresh moves the location to its next level in list
// order and starts a new period. Time-limited locations are the ones a
// sequence of the remote time-limited settings lists, whether or not such a
// location is on the map now.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world_map/model/level_locations_infos.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace WorldMap {

class LevelLocationsDataHandler {
public:
    // Stores the list and maps each location type to its entry.
    static void Initialize(std::vector<LevelLocationsInfo> levelLocationsInfos);
    static void Dispose();
    static const std::vector<LevelLocationsInfo>& LevelLocationsInfos();

    // The first location holding the level; None when none does.
    static LocationType GetLocationByLevel(const std::string& levelKey);
    // The type of the list's first entry; None for an empty list.
    static LocationType GetFirstLocation();
    static bool IsValidLocation(LocationType locationType);
    // A key of a level of any location.
    static bool IsValidLevel(const std::string& levelKey);
    // True for a key that is no sub-level: every key is a plain level here.
    static bool IsValidSubLevel(const std::string& levelKey);
    static bool IsTimeLimitedLocation(LocationType locationType);

    // The location's saved current level when it belongs to the location
    // (and, when asked, was not played once); else the first level of the
    // location that qualifies; none when none does.
    static std::optional<std::string> GetCurrentLocationLevelKey(LocationType locationType, bool shouldSkipPlayedOnce);
    // Keeps the saved current location when it holds the level, else stores
    // the first location holding it (None when none does); whether one holds
    // it.
    static bool TryAdjustCurrentLocation(const std::string& levelKey);
    // Makes the level the saved current level of the first location that
    // lists it; nothing when none does. Start-up has it follow the opening
    // of a level (LevelsOpeningController::OnLevelOpened) before any other
    // listener.
    static void SetLevelToLocation(const std::string& levelKey);
    // The location's saved refresh record; for a refreshing location without
    // one, a new record dated now; none for other locations.
    static std::optional<RefreshingLocationSavedInfo> GetRefreshingLocationSavedInfo(LocationType locationType);
    // The level saver asks for the location of a finished level it leaves
    // to move on to its next level; each location keeps its current level
    // here, and the request is recorded (the level keys asked for since the
    // last Initialize, in order).
    static void TrySetNextLevelKey(const std::string& levelKey);
    static const std::vector<std::string>& NextLevelRequests();
    // Refreshes the location when it is a refreshing one and its refresh is
    // due (above); whether it did.
    static bool TryRefreshLocation(LocationType locationType, bool isByForce);
};

}  // namespace WorldMap
