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
// nor a sub-level becomes current (none when all are skipped).
//
// Refreshing locations are the ones the refreshing settings list (the
// function Initialize is given, read once after each Initialize). Each keeps
// a refresh record: a period starts at the first visit after a refresh; once
// the period is over (or a forced refresh ended it) the location's next
// rotation refreshes it: "location_refreshed" is sent, a new period starts
// unvisited with the full count of forced refreshes, OnLocationRefreshed is
// raised, and the saved progress of the level that becomes current is
// deleted. A location not visited since its last refresh never refreshes
// and never rotates. TryRefreshLocation asks for such a refresh by timer or
// forced; a forced one uses one of the period's forced refreshes. A refresh
// that would change nothing (the location not visited since its last
// refresh, or without an opened level) is refused before anything is
// stored, so a forced one costs nothing.
//
// Auto loot: a location whose remote entry has an auto-loot configuration
// gives, for its price, items drawn from its weighted groups, each group's
// budget scaled by the auto-loot controller's multiplier (the auto-loot
// skill sets it; 1 at start).
//
// Time-limited locations are the ones a sequence of the remote time-limited
// settings lists, whether or not such a location is on the map now.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/currency_item.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "level/model/levels_infos.hpp"
#include "platform/events/event.hpp"
#include "world_map/model/level_locations_infos.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"
#include "world_map/model/vocabulary/location_save_info.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace WorldMap {

class AutoLootController;

class LevelLocationsDataHandler {
public:
    using RefreshingSettingsGetter = std::function<std::shared_ptr<const RefreshingLocationsSettings>()>;

    // Stores the list and maps each location type to its entry; forgets the
    // refreshing locations, which the getter gives again on first use (no
    // getter: the remote "refreshing_locations_settings").
    static void Initialize(std::vector<LevelLocationsInfo> levelLocationsInfos,
                           RefreshingSettingsGetter getRefreshingLocationsSettings = {});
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
    // Whether the location belongs to a sequence of the time-limited
    // locations (false while that feature is off).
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

    // Raised by a refresh with the location and its new record.
    static Engine::Event<LocationType, const RefreshingLocationSavedInfo&>& OnLocationRefreshed();
    // The refreshing locations by type, in the settings' order (a type
    // listed twice keeps its first entry).
    static const std::map<LocationType, RefreshingLocation>& RefreshingLocations();
    // The location's refreshing settings; none for another location.
    static const RefreshingLocation* IsRefreshingLocation(LocationType locationType);
    // The location's refresh record: as stored (for a refreshing location
    // with an unlimited count, its count reads -1); for a refreshing
    // location without one, a new record dated now with the full count (not
    // stored); none for another location without a stored record.
    static std::optional<RefreshingLocationSavedInfo> GetRefreshingLocationSavedInfo(LocationType locationType);
    // True for a location that is not refreshing; else stores its record
    // (creating it) and tells whether its period is over.
    static bool IsRefreshTimerEnded(LocationType locationType);
    // A refresh by timer (its period over) or forced (a forced refresh
    // left), through the location's rotation; whether it went ahead.
    static bool TryRefreshLocation(LocationType locationType, bool isByForce);

    // Whether the location has auto loot, and its price (zero without).
    static bool IsAutoLootAvailable(LocationType locationType, Inventory::CurrencyItem& price);
    // The items of one auto loot as backpack items, and the multiplier used
    // (1 and none without auto loot).
    static std::optional<std::vector<std::shared_ptr<Inventory::IBackpackItem>>> GetAutoLootItems(
        LocationType locationType, float& multiplier);
    static void SetAutoLootMultiplier(float multiplier);
    static const AutoLootController& GetAutoLootController();
};

}  // namespace WorldMap
