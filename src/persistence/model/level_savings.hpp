#pragma once
// LevelSavings: where the player is and what the player has done in the
// world: the current and previous location, the level to load, opened,
// completed and visited levels and locations, the per-level and
// per-location records, the player's health, revives and the death record.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
// The two cached locations are the state it keeps, read at construction
// and kept in step by the CurrentLocation setter; and the keys of the level
// records it found unreadable, until their text is kept aside.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/model/building_save_data.hpp"
#include "inventory/model/player_death_info.hpp"
#include "level/model/horde_spawn_save_info.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/model/one_time_rewarded_objects_save_data.hpp"
#include "level/model/opened_levels.hpp"
#include "level/model/permanent_level_save_data.hpp"
#include "level/model/player_object_saved_data.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/time/date_time.hpp"
#include "world_map/model/vocabulary/location_save_info.hpp"
#include "world_map/model/vocabulary/location_type.hpp"
#include "world_map/model/vocabulary/refreshing_location_saved_info.hpp"

namespace Persistence {

class LevelSavings {
public:
    static constexpr const char* CURRENT_LOCATION_KEY = "current_location_key";
    static constexpr const char* PREVIOUS_LOCATION_KEY = "previous_location_key";
    static constexpr const char* ONE_TIME_OPENED_REWARDED_OBJECTS_IDS = "one_time_opened_rewarded_objects_ids";
    static constexpr const char* LEVEL_TO_LOAD_SAVE_DATA = "current_level_path_for_load";
    static constexpr const char* IS_CARTOON_ENDED = "is_cartoon_ended";
    static constexpr const char* PLAYER_DEATH_INFO = "player_death_info_key";
    static constexpr const char* OPENED_LEVELS_KEYS = "opened_levels_keys";
    static constexpr const char* VISITED_LOCATIONS = "visited_locations";
    static constexpr const char* COMPLETED_LEVELS_KEYS = "completed_levels_keys";
    static constexpr const char* LOCATION_SAVE_INFO = "_location_save_info";
    static constexpr const char* REFRESHING_LOCATION_SAVED_INFO = "_refreshing_location_saved_info";
    static constexpr const char* PLAYER_SAVE_DATA = "player_save_data";
    static constexpr const char* LEVEL_SAVE_DATA_SUFFIX = "_level_save_data";
    static constexpr const char* PERMANENT_LEVEL_SAVE_DATA_SUFFIX = "_permanent_level_save_data";
    static constexpr const char* CUSTOM_BUILDINGS_UPGRADE_KEYS = "custom_buildings_upgrade_keys";
    static constexpr const char* HORDE_SPAWN_SAVE_INFO = "siege_horde_1";
    static constexpr const char* CURRENT_TELEPORT_POINT_EXIT = "current_teleport_point_exit";
    static constexpr const char* LAST_LOADED_PARENT_LEVEL = "last_loaded_parent_level";
    static constexpr const char* LAST_RESET_REVIVE_TIME = "last_reset_revive_time";
    static constexpr const char* REVIVE_COUNT_LEFT = "revive_count_left";
    static constexpr const char* IS_FIRST_DEATH_FREE_REVIVE_USED = "is_first_death_free_revive_used";
    static constexpr WorldMap::LocationType DEFAULT_LOCATION = WorldMap::LocationType::Shop;

    WorldMap::LocationType CurrentLocationCached = DEFAULT_LOCATION;
    WorldMap::LocationType PreviousLocationCached = DEFAULT_LOCATION;

    LevelSavings();

    // Integer entries of the location's number; Shop (6) when absent. Setting
    // the current location first stores the cached current one as the
    // previous location.
    WorldMap::LocationType CurrentLocation() const;
    void SetCurrentLocation(WorldMap::LocationType value);
    WorldMap::LocationType PreviousLocation() const;
    void SetPreviousLocation(WorldMap::LocationType value);

    // Engine JSON; a new record when absent.
    Level::OneTimeRewardedObjectsSaveData OneTimeOpenedRewardedObjectsIdsByLevelKeys() const;
    void SetOneTimeOpenedRewardedObjectsIdsByLevelKeys(const Level::OneTimeRewardedObjectsSaveData& value) const;

    // Package JSON; a new record when absent.
    Level::LevelToLoadSaveData LevelToLoadSaveData() const;
    void SetLevelToLoadSaveData(const Level::LevelToLoadSaveData& value) const;

    bool IsCartoonEnded() const;
    void SetIsCartoonEnded(bool value) const;

    // Engine JSON; a new (empty) record when absent.
    Core::PlayerDeathInfo PlayerDeathInfo() const;
    void SetPlayerDeathInfo(const Core::PlayerDeathInfo& value) const;
    // The record's death level alone, without reading its items (quiet:
    // the record's own read reports what does not read); empty when absent.
    std::string PlayerDeathLevelKey() const;

    // Engine JSON; a record with an empty list when absent.
    Level::OpenedLevels OpenedLevelsKeys() const;
    void SetOpenedLevelsKeys(const Level::OpenedLevels& value) const;

    // Package JSON (the numbers in an array); empty when absent.
    std::vector<WorldMap::LocationType> VisitedLocations() const;
    void SetVisitedLocations(const std::vector<WorldMap::LocationType>& value) const;

    // Package JSON; empty when absent.
    std::vector<std::string> CompletedLevelsKeys() const;
    void SetCompletedLevelsKeys(const std::vector<std::string>& value) const;

    // The location's number followed by "_location_save_info"; engine JSON;
    // a new record when absent.
    WorldMap::LocationSaveInfo GetLocationSaveInfo(WorldMap::LocationType locationType) const;
    void SetLocationSaveInfo(WorldMap::LocationType locationType, const WorldMap::LocationSaveInfo& value) const;

    // The location's number followed by "_refreshing_location_saved_info";
    // package JSON; none when absent. Writing none stores the empty text.
    std::optional<WorldMap::RefreshingLocationSavedInfo> GetRefreshingLocationSavedInfo(
        WorldMap::LocationType locationType) const;
    void SetRefreshingLocationSavedInfo(WorldMap::LocationType locationType,
                                        const std::optional<WorldMap::RefreshingLocationSavedInfo>& value) const;

    // Read with the engine JSON, written with the package JSON and flushed at
    // once; a new record (health -1) when absent.
    Level::PlayerObjectSavedData PlayerObjectSavedData() const;
    void SetPlayerObjectSavedData(const Level::PlayerObjectSavedData& value) const;

    // The level key followed by "_level_save_data"; engine JSON. None when
    // the level was never saved; a read record carries its permanent part.
    // Writing none deletes the level's record (and flushes) but keeps its
    // permanent part; writing a record writes its permanent part (when it
    // has one) under its own key first, then the record.
    //
    // A record or permanent part whose text does not read counts as none
    // (a new empty permanent part), with one error line naming the key, and
    // its text is never lost: the first write or delete of that key moves
    // the text to the key followed by ".unreadable" (the save migration's
    // name for a record it cannot read; "-2", "-3"... when that is taken),
    // in the same flush as the write or before it.
    std::shared_ptr<Level::LevelSaveData> GetLevelSaveData(std::string_view levelKey) const;
    void SetLevelSaveData(std::string_view levelKey, const std::shared_ptr<Level::LevelSaveData>& value) const;

    // The level key followed by "_permanent_level_save_data"; engine JSON; a
    // new record when absent. Writing none writes nothing.
    std::shared_ptr<Level::PermanentLevelSaveData> GetPermanentLevelSaveData(std::string_view levelKey) const;
    void SetPermanentLevelSaveData(std::string_view levelKey,
                                   const std::shared_ptr<Level::PermanentLevelSaveData>& value) const;

    // Custom level buildings by save key; package JSON; empty when absent.
    std::map<std::string, Base::BuildingSaveData> BuildingsData() const;
    void SetBuildingsData(const std::map<std::string, Base::BuildingSaveData>& value) const;

    // Package JSON; empty when absent.
    std::vector<Level::HordeSpawnSaveInfo> HordeSpawnSaveInfo() const;
    void SetHordeSpawnSaveInfo(const std::vector<Level::HordeSpawnSaveInfo>& value) const;
    // The same text, written through the caller's buffer, which keeps its
    // storage from one write to the next.
    void SetHordeSpawnSaveInfo(const std::vector<Level::HordeSpawnSaveInfo>& value, std::string& buffer) const;

    std::string CurrentTeleportPointExit() const;
    void SetCurrentTeleportPointExit(std::string_view value) const;

    std::string LastLoadedParentLevelKey() const;
    void SetLastLoadedParentLevelKey(std::string_view value) const;

    // A text entry of the date-time's decimal binary form; the current time
    // when absent (or unreadable, with one error line).
    Engine::DateTime LastReviveResetTime() const;
    void SetLastReviveResetTime(Engine::DateTime value) const;

    // The remote maxReviveCount (the player-difficulty record, read through
    // AbTestController) when absent; defined in the persistence runtime,
    // which alone reads the remote configuration.
    int ReviveCountLeft() const;
    void SetReviveCountLeft(int value) const;

    bool IsFirstDeathFreeReviveUsed() const;
    void SetIsFirstDeathFreeReviveUsed(bool value) const;

    // Save migration (builds before 120): the custom buildings stored in the
    // old building form become saved buildings. Entries already in the saved
    // form are kept as they are, so a second run changes nothing.
    void FixBuildingsSaveInfo() const;
    // Save migration (builds before 130): every part of a custom building
    // takes the building's level.
    void FixBuildingsPartsSaveInfo() const;

    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

    static std::string LocationSaveInfoKey(WorldMap::LocationType locationType);
    static std::string RefreshingLocationSavedInfoKey(WorldMap::LocationType locationType);
    static std::string LevelSaveDataKey(std::string_view levelKey);
    static std::string PermanentLevelSaveDataKey(std::string_view levelKey);

private:
    template <class Record>
    std::optional<Record> ReadLevelRecord(const std::string& key) const;
    template <class Record>
    void KeepUnreadableRecord(const std::string& key) const;

    // The unreadable level records by key, with the key their text goes to.
    mutable std::map<std::string, std::string> unreadableRecords_;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::LevelSavings& LevelSavings();
}
