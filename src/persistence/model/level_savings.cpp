/*
 * Reads and writes the player's progress in the world as entries in CustomPrefs, some as plain
 * values and many as JSON text. The getters load their entry when called, so a getter and its
 * setter must agree on the key and on a JSON form the getter can read. Level records take a longer
 * path: ReadLevelRecord notes a text that does not parse in unreadableRecords_, and a later setter
 * calls KeepUnreadableRecord to copy that text aside before the key is overwritten or deleted. The
 * two cached locations are loaded once by the constructor and then follow the location setters.
 */
#include "persistence/model/level_savings.hpp"

#include <nlohmann/json.hpp>

#include "base/model/building_save_forms.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/json_library_parse.hpp"
#include "platform/serialization/json_node.hpp"

namespace Persistence {
namespace {

using WorldMap::LocationType;

// Values for the last argument of the CustomPrefs object calls, which picks the JSON form. Text
// saved in earlier runs is read back with the same choice, so changing it for a key also affects
// saves that already exist.
constexpr bool kEngine = true;
constexpr bool kPackage = false;

// Keys built from this carry the enum's integer value, so renumbering a LocationType would cut its
// saved entries off. Shop, which is 6, gives "6_location_save_info".
std::string Number(LocationType type) { return std::to_string(static_cast<int>(type)); }

// The saved text as a JSON value, discarded when it does not parse or nests
// deeper than the game's JSON reader reads: a copy or a dump of a value
// nested as deep as its text could exhaust the stack.
nlohmann::json ParseLimited(const std::string& text) {
    Engine::JsonLibraryParseOptions options;
    // Derived from the default limit of the game's own reader, so a change there carries over
    // without a second number to maintain.
    options.maxDepth = static_cast<std::size_t>(Engine::JsonParseOptions{}.maxDepth) + 1;
    try {
        return Engine::ParseJsonLibrary(text, options);
    } catch (const std::exception&) {
        // A discarded value is not an object, so the callers' is_object checks handle a failed
        // parse and a wrong shape in the same way, with no exception to catch.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

// The record of the text (the engine JSON), or none with the reason.
template <class Record>
std::optional<Record> TryReadRecord(const std::string& text, std::string& failure) {
    // A record filled halfway before the exception is dropped with this block, so the caller gets
    // a whole record or none.
    try {
        Record record;
        Engine::FromJson(text, record, Engine::JsonForm::Engine);
        return record;
    } catch (const std::exception& e) {
        failure = e.what();
        return std::nullopt;
    }
}

}  // namespace

// These getters read the store and not the cached members, which have no value yet at this point.
// CustomPrefs must therefore be ready before the first LevelSavings is created.
LevelSavings::LevelSavings() : CurrentLocationCached(CurrentLocation()), PreviousLocationCached(PreviousLocation()) {}

std::string LevelSavings::LocationSaveInfoKey(LocationType locationType) {
    return Number(locationType) + LOCATION_SAVE_INFO;
}
std::string LevelSavings::RefreshingLocationSavedInfoKey(LocationType locationType) {
    return Number(locationType) + REFRESHING_LOCATION_SAVED_INFO;
}
// A level key "cave" gives "cave_level_save_data" here and "cave_permanent_level_save_data" below,
// so the two entries of one level stay apart and one can be deleted without the other.
std::string LevelSavings::LevelSaveDataKey(std::string_view levelKey) {
    return std::string(levelKey) + LEVEL_SAVE_DATA_SUFFIX;
}
std::string LevelSavings::PermanentLevelSaveDataKey(std::string_view levelKey) {
    return std::string(levelKey) + PERMANENT_LEVEL_SAVE_DATA_SUFFIX;
}

LocationType LevelSavings::CurrentLocation() const {
    return static_cast<LocationType>(CustomPrefs::GetInt(CURRENT_LOCATION_KEY, static_cast<int>(DEFAULT_LOCATION)));
}

void LevelSavings::SetCurrentLocation(LocationType value) {
    // Must run before the cache is replaced, since the cache is the source of the old value.
    // Setting the location that is already current makes the previous location equal to it.
    SetPreviousLocation(CurrentLocationCached);
    CurrentLocationCached = value;
    CustomPrefs::SetInt(CURRENT_LOCATION_KEY, static_cast<int>(value));
}

LocationType LevelSavings::PreviousLocation() const {
    return static_cast<LocationType>(CustomPrefs::GetInt(PREVIOUS_LOCATION_KEY, static_cast<int>(DEFAULT_LOCATION)));
}

void LevelSavings::SetPreviousLocation(LocationType value) {
    PreviousLocationCached = value;
    CustomPrefs::SetInt(PREVIOUS_LOCATION_KEY, static_cast<int>(value));
}

Level::OneTimeRewardedObjectsSaveData LevelSavings::OneTimeOpenedRewardedObjectsIdsByLevelKeys() const {
    return CustomPrefs::GetObjectValue(ONE_TIME_OPENED_REWARDED_OBJECTS_IDS, Level::OneTimeRewardedObjectsSaveData{},
                                       kEngine);
}
void LevelSavings::SetOneTimeOpenedRewardedObjectsIdsByLevelKeys(
    const Level::OneTimeRewardedObjectsSaveData& value) const {
    CustomPrefs::SetObjectValue(ONE_TIME_OPENED_REWARDED_OBJECTS_IDS, value, false, kEngine);
}

Level::LevelToLoadSaveData LevelSavings::LevelToLoadSaveData() const {
    return CustomPrefs::GetObjectValue(LEVEL_TO_LOAD_SAVE_DATA, Level::LevelToLoadSaveData{}, kPackage);
}
void LevelSavings::SetLevelToLoadSaveData(const Level::LevelToLoadSaveData& value) const {
    CustomPrefs::SetObjectValue(LEVEL_TO_LOAD_SAVE_DATA, value, false, kPackage);
}

bool LevelSavings::IsCartoonEnded() const { return CustomPrefs::GetBool(IS_CARTOON_ENDED, false); }
void LevelSavings::SetIsCartoonEnded(bool value) const { CustomPrefs::SetBool(IS_CARTOON_ENDED, value); }

// Looks at the plain JSON instead of building a PlayerDeathInfo, so an item that cannot be built
// does not hide the death level. Malformed text, a missing key and a value that is not a string
// give the same empty answer as no record.
std::string LevelSavings::PlayerDeathLevelKey() const {
    const std::string text = CustomPrefs::GetString(PLAYER_DEATH_INFO);
    if (text.empty()) return {};
    const nlohmann::json record = ParseLimited(text);
    if (!record.is_object()) return {};
    const auto key = record.find("deathLevelKey");
    return key != record.end() && key->is_string() ? key->get<std::string>() : std::string();
}

Core::PlayerDeathInfo LevelSavings::PlayerDeathInfo() const {
    // An item of a class this build does not know (or cannot read) costs
    // only that item, with its error line: the rest of the lost backpack
    // stays. A record that does not read whole is parsed once more and each
    // item read on its own, so the read takes time in proportion to the
    // record's size.
    const std::string text = CustomPrefs::GetString(PLAYER_DEATH_INFO);
    if (text.empty()) return Core::PlayerDeathInfo{};
    try {
        Core::PlayerDeathInfo whole;
        Engine::FromJson(text, whole, Engine::JsonForm::Engine);
        return whole;
    } catch (const std::exception&) {
        // Read again below, item by item.
    }
    // The plain JSON tree builds no item classes, so it can succeed where the whole read failed.
    // Text that is not valid JSON comes back discarded and goes on to the last return.
    nlohmann::json record = ParseLimited(text);
    if (record.is_object() && record.contains("backpackItems") && record["backpackItems"].is_array()) {
        // Takes the items out and leaves an empty array in their place, so the other fields can be
        // read without an item making them fail.
        nlohmann::json items = std::move(record["backpackItems"]);
        record["backpackItems"] = nlohmann::json::array();
        Core::PlayerDeathInfo read;
        // With the items gone, a failure here comes from the rest of the record, and then no items
        // are kept either.
        if (!FyrnJson::TryGetFromJson(record.dump(), read, kEngine)) return Core::PlayerDeathInfo{};
        nlohmann::json single = nlohmann::json::object();
        // A wrapper with one slot, reused for each item, so a pass dumps and parses a single item
        // and not the whole backpack. The null only holds the place until the first item moves in.
        single["backpackItems"] = nlohmann::json::array({nullptr});
        for (nlohmann::json& item : items) {
            single["backpackItems"][0] = std::move(item);
            // A new probe for each item keeps the result of one pass out of the next. Items that
            // read are appended in their saved order: of three items whose second fails, the first
            // and the third remain.
            Core::PlayerDeathInfo probe;
            if (FyrnJson::TryGetFromJson(single.dump(), probe, kEngine))
                read.backpackItems.insert(read.backpackItems.end(), probe.backpackItems.begin(),
                                          probe.backpackItems.end());
        }
        return read;
    }
    return CustomPrefs::GetObjectValue(PLAYER_DEATH_INFO, Core::PlayerDeathInfo{}, kEngine);
}
void LevelSavings::SetPlayerDeathInfo(const Core::PlayerDeathInfo& value) const {
    CustomPrefs::SetObjectValue(PLAYER_DEATH_INFO, value, false, kEngine);
}

Level::OpenedLevels LevelSavings::OpenedLevelsKeys() const {
    return CustomPrefs::GetObjectValue(OPENED_LEVELS_KEYS, Level::OpenedLevels{}, kEngine);
}
void LevelSavings::SetOpenedLevelsKeys(const Level::OpenedLevels& value) const {
    CustomPrefs::SetObjectValue(OPENED_LEVELS_KEYS, value, false, kEngine);
}

std::vector<LocationType> LevelSavings::VisitedLocations() const {
    return CustomPrefs::GetObjectValue(VISITED_LOCATIONS, std::vector<LocationType>{}, kPackage);
}
void LevelSavings::SetVisitedLocations(const std::vector<LocationType>& value) const {
    CustomPrefs::SetObjectValue(VISITED_LOCATIONS, value, false, kPackage);
}

std::vector<std::string> LevelSavings::CompletedLevelsKeys() const {
    return CustomPrefs::GetObjectValue(COMPLETED_LEVELS_KEYS, std::vector<std::string>{}, kPackage);
}
void LevelSavings::SetCompletedLevelsKeys(const std::vector<std::string>& value) const {
    CustomPrefs::SetObjectValue(COMPLETED_LEVELS_KEYS, value, false, kPackage);
}

WorldMap::LocationSaveInfo LevelSavings::GetLocationSaveInfo(LocationType locationType) const {
    return CustomPrefs::GetObjectValue(LocationSaveInfoKey(locationType), WorldMap::LocationSaveInfo{}, kEngine);
}
void LevelSavings::SetLocationSaveInfo(LocationType locationType, const WorldMap::LocationSaveInfo& value) const {
    CustomPrefs::SetObjectValue(LocationSaveInfoKey(locationType), value, false, kEngine);
}

std::optional<WorldMap::RefreshingLocationSavedInfo> LevelSavings::GetRefreshingLocationSavedInfo(
    LocationType locationType) const {
    return CustomPrefs::GetObjectValue(RefreshingLocationSavedInfoKey(locationType),
                                       std::optional<WorldMap::RefreshingLocationSavedInfo>{}, kPackage);
}
void LevelSavings::SetRefreshingLocationSavedInfo(
    LocationType locationType, const std::optional<WorldMap::RefreshingLocationSavedInfo>& value) const {
    CustomPrefs::SetObjectValue(RefreshingLocationSavedInfoKey(locationType), value, false, kPackage);
}

Level::PlayerObjectSavedData LevelSavings::PlayerObjectSavedData() const {
    return CustomPrefs::GetObjectValue(PLAYER_SAVE_DATA, Level::PlayerObjectSavedData{}, kEngine);
}
void LevelSavings::SetPlayerObjectSavedData(const Level::PlayerObjectSavedData& value) const {
    // The one object write here that asks for a flush at once; the others pass false. Because the
    // getter reads the engine form, a change to this record must keep its package text readable by
    // the engine reader.
    CustomPrefs::SetObjectValue(PLAYER_SAVE_DATA, value, true, kPackage);
}

// Empty text gives none without an error. Text that fails to parse also gives none, but it is
// first noted in unreadableRecords_ and logged, so callers need no error path of their own.
template <class Record>
std::optional<Record> LevelSavings::ReadLevelRecord(const std::string& key) const {
    const std::string text = CustomPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    std::string failure;
    if (std::optional<Record> record = TryReadRecord<Record>(text, failure)) return record;
    // The text stays where it is until the level writes this key again: it
    // then moves to a key of its own, which nothing else writes.
    std::string backup = key + UNREADABLE_SUFFIX;
    // Looks for the first free name, so an older backup is not overwritten. For
    // "cave_level_save_data" it tries the suffix ".unreadable", then ".unreadable-2", then
    // ".unreadable-3".
    for (int n = 2; CustomPrefs::HasKey(backup); ++n) backup = key + UNREADABLE_SUFFIX + "-" + std::to_string(n);
    // One entry per key: reading the same bad text again before the write only refreshes the
    // backup name. The map is mutable because the getters that reach this line are const.
    unreadableRecords_[key] = backup;
    Engine::Log::Error("LevelSavings: the level record \"" + Engine::Log::Printable(key) + "\" does not read (" +
                       Engine::Log::Printable(failure) + "); the level starts without it, and its text is kept: " +
                       "it moves to \"" + Engine::Log::Printable(backup) + "\" before the key is written again");
    return std::nullopt;
}

// Must run before the key is written or deleted, because it fetches the bad text from the store
// again. A key that no read has noted returns at once, which spares ordinary saves an extra parse.
template <class Record>
void LevelSavings::KeepUnreadableRecord(const std::string& key) const {
    auto it = unreadableRecords_.find(key);
    if (it == unreadableRecords_.end()) return;
    // Copied before the erase, which destroys the string inside the map entry. The entry goes even
    // when nothing is backed up below, so a noted failure is handled once.
    const std::string backup = it->second;
    unreadableRecords_.erase(it);
    const std::string text = CustomPrefs::GetString(key);
    std::string failure;
    // Parsed again because the key may hold other text by now. Text that reads, or is empty, needs
    // no backup.
    if (text.empty() || TryReadRecord<Record>(text, failure)) return;
    // Written in the same flush as what replaces it, or before.
    CustomPrefs::SetString(backup, text);
}

std::shared_ptr<Level::LevelSaveData> LevelSavings::GetLevelSaveData(std::string_view levelKey) const {
    std::optional<Level::LevelSaveData> read = ReadLevelRecord<Level::LevelSaveData>(LevelSaveDataKey(levelKey));
    // Without a main record the permanent part is not looked up, so a caller that needs it for
    // such a level must call GetPermanentLevelSaveData itself.
    if (!read) return nullptr;
    auto record = std::make_shared<Level::LevelSaveData>(std::move(*read));
    // The permanent part lives under its own key and has to be attached after the read. Its getter
    // returns an object even when nothing is stored, so no null pointer is passed here.
    record->SetPermanentLevelSaveData(GetPermanentLevelSaveData(levelKey));
    return record;
}

void LevelSavings::SetLevelSaveData(std::string_view levelKey,
                                    const std::shared_ptr<Level::LevelSaveData>& value) const {
    const std::string key = LevelSaveDataKey(levelKey);
    // Comes before the null check, so that deleting an unreadable record keeps its text as well.
    KeepUnreadableRecord<Level::LevelSaveData>(key);
    if (value == nullptr) {
        CustomPrefs::DeleteKey(key);
        return;
    }
    // A record that carries no permanent part leaves the stored one as it is, because the callee
    // ignores null.
    SetPermanentLevelSaveData(levelKey, value->PermanentLevelSaveData());
    CustomPrefs::SetObjectValue(key, *value, false, kEngine);
}

std::shared_ptr<Level::PermanentLevelSaveData> LevelSavings::GetPermanentLevelSaveData(
    std::string_view levelKey) const {
    std::optional<Level::PermanentLevelSaveData> read =
        ReadLevelRecord<Level::PermanentLevelSaveData>(PermanentLevelSaveDataKey(levelKey));
    return std::make_shared<Level::PermanentLevelSaveData>(read ? std::move(*read) : Level::PermanentLevelSaveData{});
}

void LevelSavings::SetPermanentLevelSaveData(std::string_view levelKey,
                                             const std::shared_ptr<Level::PermanentLevelSaveData>& value) const {
    if (value == nullptr) return;
    const std::string key = PermanentLevelSaveDataKey(levelKey);
    KeepUnreadableRecord<Level::PermanentLevelSaveData>(key);
    CustomPrefs::SetObjectValue(key, *value, false, kEngine);
}

std::map<std::string, Base::BuildingSaveData> LevelSavings::BuildingsData() const {
    return CustomPrefs::GetObjectValue(CUSTOM_BUILDINGS_UPGRADE_KEYS, std::map<std::string, Base::BuildingSaveData>{},
                                       kPackage);
}
void LevelSavings::SetBuildingsData(const std::map<std::string, Base::BuildingSaveData>& value) const {
    CustomPrefs::SetObjectValue(CUSTOM_BUILDINGS_UPGRADE_KEYS, value, false, kPackage);
}

std::vector<Level::HordeSpawnSaveInfo> LevelSavings::HordeSpawnSaveInfo() const {
    return CustomPrefs::GetObjectValue(HORDE_SPAWN_SAVE_INFO, std::vector<Level::HordeSpawnSaveInfo>{}, kPackage);
}
void LevelSavings::SetHordeSpawnSaveInfo(const std::vector<Level::HordeSpawnSaveInfo>& value) const {
    CustomPrefs::SetObjectValue(HORDE_SPAWN_SAVE_INFO, value, false, kPackage);
}
void LevelSavings::SetHordeSpawnSaveInfo(const std::vector<Level::HordeSpawnSaveInfo>& value,
                                         std::string& buffer) const {
    // Stops before the conversion when saving is off, so no JSON work is done and the buffer keeps
    // its earlier text.
    if (!CustomPrefs::IsSavingEnabled()) return;
    // Key and form must match the overload above, since one getter reads what either of them
    // wrote.
    FyrnJson::ToJson(value, kPackage, buffer);
    CustomPrefs::SetString(HORDE_SPAWN_SAVE_INFO, buffer);
}

std::string LevelSavings::CurrentTeleportPointExit() const {
    return CustomPrefs::GetString(CURRENT_TELEPORT_POINT_EXIT);
}
void LevelSavings::SetCurrentTeleportPointExit(std::string_view value) const {
    CustomPrefs::SetString(CURRENT_TELEPORT_POINT_EXIT, value);
}

std::string LevelSavings::LastLoadedParentLevelKey() const { return CustomPrefs::GetString(LAST_LOADED_PARENT_LEVEL); }
void LevelSavings::SetLastLoadedParentLevelKey(std::string_view value) const {
    CustomPrefs::SetString(LAST_LOADED_PARENT_LEVEL, value);
}

Engine::DateTime LevelSavings::LastReviveResetTime() const {
    // The default is taken anew on each call and is not stored, so until a time is saved two calls
    // can return different times.
    return CustomPrefs::GetDateTime(LAST_RESET_REVIVE_TIME, FyrnCommon::CustomTypes::FyrnDateTime::Now());
}
void LevelSavings::SetLastReviveResetTime(Engine::DateTime value) const {
    CustomPrefs::SetString(LAST_RESET_REVIVE_TIME, CustomPrefs::DateTimeToText(value));
}

// ReviveCountLeft, whose default is remote, is defined beside the remote
// configuration (persistence/remote/level_savings_remote.cpp).
void LevelSavings::SetReviveCountLeft(int value) const { CustomPrefs::SetInt(REVIVE_COUNT_LEFT, value); }

bool LevelSavings::IsFirstDeathFreeReviveUsed() const {
    return CustomPrefs::GetBool(IS_FIRST_DEATH_FREE_REVIVE_USED, false);
}
void LevelSavings::SetIsFirstDeathFreeReviveUsed(bool value) const {
    CustomPrefs::SetBool(IS_FIRST_DEATH_FREE_REVIVE_USED, value);
}

// Works on the raw text and not through BuildingsData, because the old entries have a different
// form. When the conversion yields nothing, the stored entry is left alone.
void LevelSavings::FixBuildingsSaveInfo() const {
    if (auto buildings = BuildingSaveForms::WithOldEntriesConverted<std::string>(
            CustomPrefs::GetString(CUSTOM_BUILDINGS_UPGRADE_KEYS)))
        SetBuildingsData(*buildings);
}

void LevelSavings::FixBuildingsPartsSaveInfo() const {
    // Text that fails this form check is left untouched, so it is not read as saved buildings and
    // then overwritten with the result.
    if (!BuildingSaveForms::KeysInSavedForm(CustomPrefs::GetString(CUSTOM_BUILDINGS_UPGRADE_KEYS))) return;
    std::map<std::string, Base::BuildingSaveData> buildings = BuildingsData();
    // A building at level 3 with parts at levels 1 and 2 ends with both parts at 3. Running it
    // again writes the same levels.
    for (auto& [key, building] : buildings)
        for (Base::BuildingPart& part : building.buildingParts) part.buildingLevel = building.buildingLevel;
    SetBuildingsData(buildings);
}

}  // namespace Persistence

namespace Persistence {

// Callers share the object that Instance returns, and with it the cached locations and the notes
// on unreadable records. A LevelSavings constructed elsewhere would hold its own copies of both,
// which could fall out of step.
Persistence::LevelSavings& SaveManager::LevelSavings() { return Instance<Persistence::LevelSavings>(); }

}  // namespace Persistence
