#pragma once
// LevelLocationsDataHandler: the locations of the world map and their
// levels, over the remote list of level locations, with the saved current
// location and each location's saved record (current level and played
// levels, in the level savings). Start-up, the level managers, the level
// saver, the map and the analytics use it; it lives for the run.
//
// The list order is the order of every search and names the first
// location. A location type listed twice keeps its first entry (one error).
// A sub-level's key stands for its parent level's in the lookups by level.
//
// Pins: a location pinned to a level (LockLocationOnLevel) keeps that level
// as its current one, whatever a rotation chooses; every writer of a
// current level goes through SetLevelKey, so a pin always wins. Pins last
// for the run (Dispose keeps them); the static reset clears them.
//
// Current level (GetCurrentLocationLevelKey): the saved one while an entry
// has it (unless forced to skip a played level); else the first opened
// entry that is not a played play-once entry; else the first entry of the
// whole list that is not; none when every entry is such.
//
// Rotation (TrySetNextLevelByLocation): after a played level among the
// location's opened entries, the level joins the played list once and the
// next opened entry in cyclic order that is neither a played play-once entry
// nor a sub-level becomes current (none when all are skipped). A refreshing
// location rotates as any other: its refresh is TryRefreshLocation's.
//
// Refreshing locations are the ones the remote refreshing settings list
// (AbTestController::RefreshingLocationsSettings, read each time): a refresh
// is due when the location's period has passed since its last refresh (or
// it never had one), or when it is forced and the location has forced
// refreshes left; a refresh moves the location to its next level in list
// order and starts a new period. Time-limited locations are the ones a
// sequence of the remote time-limited settings lists, whether or not such a
// location is on the map now.
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "level/model/levels_infos.hpp"
#include "world_map/model/level_locations_infos.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"
#include "world_map/model/vocabulary/location_save_info.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace WorldMap {

class LevelLocationsDataHandler {
public:
    // Stores the list and maps each location type to its entry.
    static void Initialize(std::vector<LevelLocationsInfo> levelLocationsInfos);
    // Forgets the list (the pins stay).
    static void Dispose();
    static const std::vector<LevelLocationsInfo>& LevelLocationsInfos();

    // The first location holding the level (a sub-level: its parent); None
    // when none does.
    static LocationType GetLocationByLevel(const std::string& levelKey);
    // The type of the list's first entry; None for an empty list.
    static LocationType GetFirstLocation();
    // The first level of the first location; none when it has none.
    static std::optional<std::string> GetFirstLevelKey();
    // Whether the running level is the first level.
    static bool IsFirstLevel();
    static bool IsValidLocation(LocationType locationType);
    // A sub-level, or a key of a level of some location.
    static bool IsValidLevel(const std::string& levelKey);
    // True for a key that is no sub-level; a sub-level is valid while one of
    // its entry points is on in its data and not switched off by its parent
    // level's remote teleport entries.
    static bool IsValidSubLevel(const std::string& levelKey);
    static bool IsTimeLimitedLocation(LocationType locationType);

    // The location's entries; none for an unlisted location.
    static const Level::LevelsInfos* GetAllLevels(LocationType locationType);
    // The opened entries in order; none for an unlisted location.
    static std::optional<Level::LevelsInfos> GetAllOpenedLevels(LocationType locationType);
    // The keys of all entries (empty for an unlisted location).
    static std::vector<std::string> GetCurrentLocationLevelKeys(LocationType locationType);
    static const LevelLocationsInfo* GetLevelLocationsInfoByLocationType(LocationType locationType);
    // The remote items when the entry overrides them, else the display
    // data's; none when neither exists.
    static std::optional<std::vector<Inventory::ItemData>> GetLocationsItemDataList(LocationType locationType);
    static std::vector<std::string> GetLocationHideInInfoWindowItemsKeys(LocationType locationType);

    // The level to load for the location (above); with
    // shouldForceCheckOnPlayedOnce a saved current level already played is
    // not kept.
    static std::optional<std::string> GetCurrentLocationLevelKey(LocationType locationType,
                                                                 bool shouldForceCheckOnPlayedOnce);
    // Sets the record's current level to the location's pin, or to the key
    // when it has none; does not store.
    static void SetLevelKey(LocationSaveInfo& info, LocationType locationType, const std::string& levelKey);
    // Keeps the saved current location when it holds the level, else stores
    // the first location holding it (None when none does); whether one holds
    // it.
    static bool TryAdjustCurrentLocation(const std::string& levelKey);
    // Makes the level the saved current level of the first location that
    // lists exactly that key; nothing when none does. Start-up has it follow
    // the opening of a level (LevelsOpeningController::OnLevelOpened) before
    // any other listener.
    static void SetLevelToLocation(const std::string& levelKey);
    // Pins the level's location to it (an older pin stays) and makes it
    // current, or removes the location's pin; nothing for an empty key.
    static void LockLocationOnLevel(const std::string& levelKey, bool isLock);
    // The location pinned level; none without a pin.
    static std::optional<std::string> LockedLevelKey(LocationType locationType);

    // Rotation after the level was played, in the saved current location
    // (first adjusted to the level's location when it is None).
    static void TrySetNextLevelKey(const std::string& levelKey);
    // Rotation of one location after the level was played (above).
    static void TrySetNextLevelByLocation(LocationType locationType, const std::string& levelKey);

    // The location's saved refresh record; for a refreshing location without
    // one, a new record dated now; none for other locations.
    static std::optional<RefreshingLocationSavedInfo> GetRefreshingLocationSavedInfo(LocationType locationType);
    // Refreshes the location when it is a refreshing one and its refresh is
    // due (above); whether it did.
    static bool TryRefreshLocation(LocationType locationType, bool isByForce);
};

}  // namespace WorldMap
