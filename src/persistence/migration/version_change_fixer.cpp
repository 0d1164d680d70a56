/*
 * Brings the saves of another build up to the running one. Initialize works out the running and
 * the saved version, moves data stored under level paths to level keys and sets flags in the
 * shared State. TryFix has to come after it: it works from that snapshot, applies the fixes that
 * lean on remote settings and services, and stores the new version last. FixNewHorde,
 * TryFixBuildingParts and AddSpellAndBooksToInbox then use up the flags and the queue left for
 * them. An interrupted start repeats steps, so the conversions look for the older form before they
 * write.
 */
#include "persistence/migration/version_change_fixer.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

#include "base/model/base_savings.hpp"
#include "base/model/building_part.hpp"
#include "base/model/survivors_savings.hpp"
#include "combat/clothes_items.hpp"
#include "core/extensions/string_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/base_save_data.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/model/old_level_to_load_save_data.hpp"
#include "level/model/old_player_death_info.hpp"
#include "level/model/player_object_old_saved_data.hpp"
#include "level_objects/model/remote_story_packs_settings.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "missions/mission_conditions.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "missions/model/missions_savings.hpp"
#include "missions/model/vocabulary/story_cursor.hpp"
#include "offers/model/bundles_remote_configs.hpp"
#include "persistence/migration/i_version_fix_horde_manager.hpp"
#include "persistence/migration/i_version_fix_inbox.hpp"
#include "persistence/migration/version_fix_services.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/radio_savings.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/json_node.hpp"
#include "platform/util/static_reset.hpp"
#include "skills/model/spells_config.hpp"
#include "world_map/model/map_fog_remote_info.hpp"
#include "world_map/model/map_fog_savings.hpp"
#include "world_map/model/old_location_save_info.hpp"

namespace Persistence {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using Level::AllLevelsSettings;

// Names for the last argument of the CustomPrefs object calls, which picks the JSON form of the
// stored text.
constexpr bool kEngine = true;
constexpr bool kPackage = false;

// These strings are parts of keys and ids already present in players' saves; with a changed
// spelling the old data would no longer be found.
constexpr const char* OLD_LOCATION_SAVE_INFO_SUFFIX = "_locations_save_infos_keys";
constexpr const char* OLD_LEVEL_SAVE_DATA_SUFFIX = "level_save_data";
constexpr const char* OLD_POWER_3_EASY_BUILDING = "power_3_easy__2067524396";
constexpr const char* POWER_3_BUILDING = "power_3__2067524396";
constexpr const char* EXTRA_BAG_KEY = "extra_bag";

// What one run of the application knows about the version change. Initialize fills the versions
// and flags, and the later calls read them, so the answers stay the same after TryFix has
// overwritten the stored version.
struct State {
    std::string buildVersion;
    std::string buildVersionText;
    AppVersion appVersion;
    AppVersion savedAppVersion;
    bool isNewUser = false;
    bool isUpdateOnNewVersion = false;
    // These two are one-shot: FixNewHorde and TryFixBuildingParts clear their own flag, so a later
    // call in the same run does nothing.
    bool shouldFixNewHorde = false;
    bool shouldFixBuildings = false;
    // Item keys of replacements that did not fit in the player's storage, one entry per piece;
    // they wait here in memory until AddSpellAndBooksToInbox takes them.
    std::vector<std::string> spellAndBooksReplacementsInbox;
    std::shared_ptr<VersionFixServices> services;
    std::function<void(std::string_view)> stepHook;
};

// The state is created on first use, and its reset is registered once at the same moment. The
// reset assigns a default State to the same object, so references to it stay valid, and an empty
// buildVersion makes the next Initialize read the version anew.
State& FixerState() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

// Without services set, callers get a shared default VersionFixServices, so no step has to test
// for null.
VersionFixServices& Services() {
    static VersionFixServices none;
    return FixerState().services ? *FixerState().services : none;
}

bool PlayerStorageContains(const std::string& itemKey) {
    int amount = 0;
    return Inventory::PlayerStorageController::Contains(itemKey, amount, Inventory::StorageType::All);
}

bool TryAddItemToPlayerStorage(const std::string& itemKey) {
    return Inventory::PlayerStorageController::TryAddItem(itemKey, 1, Inventory::StorageType::Player);
}

// A key of the clothes store whose record is of the Accessory type.
bool IsAccessoryClothing(const std::string& itemKey) {
    const Combat::ClothConfig* config = Combat::ClothesItems::GetData(itemKey);
    return config != nullptr && config->EquipmentType() == Combat::EquipmentType::Accessory;
}

// The connected extra bag, else its saved container ("extra_bag", of the
// remote extra-bag size).
std::shared_ptr<Inventory::PlayerSaveBackpack> ExtraBag() {
    for (const auto& backpack : Inventory::PlayerStorageController::GetBackpacks())
        if (backpack->BackpackType() == Inventory::BackpackType::ExtraBag) return backpack;
    // Without the remote offers, or without their extra-bag entry, the bag is built with 0 added
    // slots.
    const auto offers = AbTestController::BundlesRemoteConfigs();
    const int slots = offers && offers->extraBagRemoteConfig ? offers->extraBagRemoteConfig->addedSlots : 0;
    return std::make_shared<Inventory::PlayerSaveBackpack>(EXTRA_BAG_KEY, Inventory::BackpackInfo(slots, false),
                                                           Inventory::BackpackType::ExtraBag,
                                                           Inventory::StorageType::Player);
}

// Every accessory piece leaves the pockets, the extra bag, the base storage
// and the VIP storage, in that order, calling `removed` once per piece; a
// container that lost something is saved.
void RemoveAccessories(const std::function<void(const std::string& itemKey)>& removed) {
    using Inventory::PlayerStorageController;
    const std::vector<std::shared_ptr<Inventory::PlayerSaveBackpack>> containers = {
        PlayerStorageController::PocketBackpack(), ExtraBag(), PlayerStorageController::StorageBackpack(),
        PlayerStorageController::VipStorageBackpack()};
    for (const auto& container : containers) {
        if (!container) continue;
        bool changed = false;
        for (const auto& item : container->StackedBackpackItemsNonCached()) {
            if (!item || !IsAccessoryClothing(item->Key())) continue;
            // One piece at a time: each piece is replaced on its own.
            while (item->Amount() >= 1) {
                int one = 1;
                // `one` goes in as the count to remove and comes back as what is left to remove.
                // Anything but 0 means the piece stayed; leaving the loop then keeps an item that
                // cannot be removed from being tried forever. A stack of 3 that empties normally
                // gives three `removed` calls.
                if (!container->TryRemoveItem(*item, one) || one != 0) break;
                changed = true;
                if (removed) removed(item->Key());
            }
        }
        if (changed) container->Save();
    }
}

// The stored text parsed as JSON, for telling a key's older form from its
// current one before it is read (so that a current value is not reported
// as unreadable); none for an absent key or a text that does not parse.
std::optional<Engine::JsonNode> StoredJson(std::string_view key) {
    if (!CustomPrefs::HasKey(key)) return std::nullopt;
    try {
        Engine::JsonParseOptions options;
        options.bareNumberKeys = true;
        return Engine::ParseJson(CustomPrefs::GetString(key), options);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

bool IsStoredArray(std::string_view key) {
    std::optional<Engine::JsonNode> node = StoredJson(key);
    return node && node->kind == Engine::JsonNode::Kind::Array;
}

// One stored custom building in whichever form it was saved: every member
// present in the text is kept, and only those are written back.
struct StoredBuilding {
    std::optional<int> buildingLevel;
    std::optional<bool> isBuilded;
    // Both spellings are separate members, so a flag is written back under the name it was read
    // from.
    std::optional<bool> isBuilt;
    std::optional<std::vector<Base::BuildingPart>> buildingParts;
    std::optional<Base::BuildingType> buildingType;
    std::optional<std::string> analyticBuildingKey;
};
// The reader and the writer see only the members listed here. FixPower3EasyBuilding writes the
// whole map back, so a member left out of this list would vanish from the saved buildings.
BOOST_DESCRIBE_STRUCT(StoredBuilding, (),
                      (buildingLevel, isBuilded, isBuilt, buildingParts, buildingType, analyticBuildingKey))

void FixOneTimeRewardedObjects() {
    // The older form: an object from level path to a list of object ids, in
    // the order of the text.
    std::optional<Engine::JsonNode> root = StoredJson(LevelSavings::ONE_TIME_OPENED_REWARDED_OBJECTS_IDS);
    if (!root || root->kind != Engine::JsonNode::Kind::Object || root->members.empty()) return;
    // The name of the first member decides the form: a level path there marks the older one, and
    // anything else is left alone.
    if (!VersionChangeFixer::IsLevelPath(root->members.front().name)) return;
    Level::OneTimeRewardedObjectsSaveData data;
    for (const Engine::JsonMember& member : root->members) {
        // The new record is built completely before it is stored. A member that is not a list, or
        // an id that is not a string, ends the step with the stored text as it was, rather than
        // with part of the ids.
        if (member.value.kind != Engine::JsonNode::Kind::Array) return;
        Level::OneTimeObjectIds ids;
        ids.levelKey = AllLevelsSettings::GetLevelKeyForFix(member.name, true);
        for (const Engine::JsonNode& id : member.value.items) {
            if (id.kind != Engine::JsonNode::Kind::String) return;
            ids.objectIds.push_back(id.text);
        }
        data.objectsInfo.push_back(std::move(ids));
    }
    SaveManager::LevelSavings().SetOneTimeOpenedRewardedObjectsIdsByLevelKeys(data);
}

// Reads the stored value as the older record and converts it only when its path field holds a
// level path, so a value without one is not rewritten.
void FixLevelToLoad() {
    if (!CustomPrefs::HasKey(LevelSavings::LEVEL_TO_LOAD_SAVE_DATA)) return;
    auto old =
        CustomPrefs::GetObjectValue(LevelSavings::LEVEL_TO_LOAD_SAVE_DATA, Level::OldLevelToLoadSaveData{}, kPackage);
    if (VersionChangeFixer::IsLevelPath(old.currentGameLevelPath))
        SaveManager::LevelSavings().SetLevelToLoadSaveData(old.ConvertToNew());
}

void FixDeathRecord() {
    if (!CustomPrefs::HasKey(LevelSavings::PLAYER_DEATH_INFO)) return;
    auto old = CustomPrefs::GetObjectValue(LevelSavings::PLAYER_DEATH_INFO, Core::OldPlayerDeathInfo{}, kPackage);
    if (VersionChangeFixer::IsLevelPath(old.deathLevelPath))
        SaveManager::LevelSavings().SetPlayerDeathInfo(old.ConvertToNew());
}

void FixOpenedLevels() {
    // The older form is a bare list; the current one is wrapped in a record.
    if (!IsStoredArray(LevelSavings::OPENED_LEVELS_KEYS)) return;
    auto keys = CustomPrefs::GetObjectValue(LevelSavings::OPENED_LEVELS_KEYS, std::vector<std::string>{}, kPackage);
    // Only the first entry is tested, since the list is converted and stored as a whole: it holds
    // either paths or keys, not a mixture.
    if (keys.empty() || !VersionChangeFixer::IsLevelPath(keys.front())) return;
    Level::OpenedLevels opened;
    for (const std::string& path : keys)
        opened.openedLevelKeys.push_back(AllLevelsSettings::GetLevelKeyForFix(path, true));
    SaveManager::LevelSavings().SetOpenedLevelsKeys(opened);
}

// Unlike the opened levels, this list has kept its shape, so it is read and written through the
// ordinary accessors and only its entries change from path to key.
void FixCompletedLevels() {
    if (!CustomPrefs::HasKey(LevelSavings::COMPLETED_LEVELS_KEYS)) return;
    LevelSavings& levels = SaveManager::LevelSavings();
    std::vector<std::string> keys = levels.CompletedLevelsKeys();
    if (keys.empty() || !VersionChangeFixer::IsLevelPath(keys.front())) return;
    for (std::string& key : keys) key = AllLevelsSettings::GetLevelKeyForFix(key, true);
    levels.SetCompletedLevelsKeys(keys);
}

// For each location type two old keys are moved, independently of each other: the location's save
// info and its refresh info. The old key begins with the type's name in snake case.
void FixLocations() {
    LevelSavings& levels = SaveManager::LevelSavings();
    for (WorldMap::LocationType type : Engine::EnumValues<WorldMap::LocationType>()) {
        const std::string name = FyrnCommon::Extensions::StringExtensions::ToSnakeCase(type);
        const std::string oldInfoKey = name + OLD_LOCATION_SAVE_INFO_SUFFIX;
        if (CustomPrefs::HasKey(oldInfoKey)) {
            // The empty optional as default tells an unreadable text from a record with default
            // values; in that case the old key stays where it is.
            auto old = CustomPrefs::GetObjectValue(oldInfoKey, std::optional<WorldMap::OldLocationSaveInfo>{}, kEngine);
            if (old && VersionChangeFixer::IsLevelPath(old->currentLevelPath)) {
                // The new value is stored before the old key is deleted. In the other order, a
                // stop between the two would lose the location's data.
                levels.SetLocationSaveInfo(type, old->ConvertToNew());
                CustomPrefs::DeleteKey(oldInfoKey);
            }
        }
        const std::string oldRefreshKey = name + LevelSavings::REFRESHING_LOCATION_SAVED_INFO;
        if (CustomPrefs::HasKey(oldRefreshKey)) {
            auto old = CustomPrefs::GetObjectValue(oldRefreshKey,
                                                   std::optional<WorldMap::RefreshingLocationSavedInfo>{}, kPackage);
            if (old) {
                levels.SetRefreshingLocationSavedInfo(type, old);
                CustomPrefs::DeleteKey(oldRefreshKey);
            }
        }
    }
}

// The older level record as the older builds wrote it (the package JSON,
// or the engine's); none when it reads in neither, with the reason.
std::optional<Level::LevelSaveData> ReadOldLevelRecord(const std::string& text, std::string& failure) {
    for (Engine::JsonForm form : {Engine::JsonForm::Package, Engine::JsonForm::Engine}) {
        try {
            // Each attempt fills its own record, so fields set by a reader that failed halfway
            // cannot mix with the next reader's. `failure` may be set even when the second form
            // succeeds, so it has a meaning only beside an empty result.
            Level::LevelSaveData record;
            Engine::FromJson(text, record, form);
            return record;
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    return std::nullopt;
}

// Moves each level's record from its path-based key to its level key. Finished paths have lost
// their old key and are skipped, so a repeated run goes on with the levels still to be moved.
void FixLevelRecords() {
    for (const std::string& path : AllLevelsSettings::AllOldLevelPaths()) {
        const std::string oldKey = path + OLD_LEVEL_SAVE_DATA_SUFFIX;
        if (!CustomPrefs::HasKey(oldKey)) continue;
        const std::string text = CustomPrefs::GetString(oldKey);
        std::string failure;
        // An empty text counts as no record: it is neither converted nor backed up, and only its
        // key is deleted below.
        std::optional<Level::LevelSaveData> old = text.empty() ? std::nullopt : ReadOldLevelRecord(text, failure);
        if (old) {
            old->FixSavedObjectDataSaving();
            for (Level::SubLevelSaveData& subLevel : old->subLevelSaveDatas) subLevel.FixLevelKeys();
            // Written in its new place before the old key goes (the delete
            // flushes both).
            const std::string levelKey = AllLevelsSettings::GetLevelKeyForFix(path, true);
            CustomPrefs::SetObjectValue(LevelSavings::LevelSaveDataKey(levelKey), *old, false, kEngine);
        } else if (!text.empty()) {
            // A record this build cannot read keeps the player's progress
            // under a backup key rather than being dropped.
            const std::string backupKey = oldKey + LevelSavings::UNREADABLE_SUFFIX;
            Engine::Log::Error("VersionChangeFixer: the level record " + Engine::Log::Printable(oldKey) +
                               " does not read (" + Engine::Log::Printable(failure) + "); kept as " +
                               Engine::Log::Printable(backupKey));
            CustomPrefs::SetString(backupKey, text, false);
        }
        CustomPrefs::DeleteKey(oldKey);
    }
}

void FixLastParentLevel() {
    LevelSavings& levels = SaveManager::LevelSavings();
    if (!CustomPrefs::HasKey(LevelSavings::LAST_LOADED_PARENT_LEVEL)) return;
    std::string parent = levels.LastLoadedParentLevelKey();
    if (VersionChangeFixer::IsLevelPath(parent))
        levels.SetLastLoadedParentLevelKey(AllLevelsSettings::GetLevelKeyForFix(parent, true));
}

// Older builds stored the player as one object among others in a general record. The record is
// searched for the main character, and the player's data is written only when that object is
// found; a null from the search or from the cast leaves the stored value as it is.
void FixPlayerRecord() {
    if (!CustomPrefs::HasKey(LevelSavings::PLAYER_SAVE_DATA)) return;
    auto old =
        CustomPrefs::GetObjectValue(LevelSavings::PLAYER_SAVE_DATA, std::optional<Level::BaseSaveData>{}, kPackage);
    if (!old) return;
    // Runs before the search, so that FindData works on the fixed object data.
    old->FixSavedObjectDataSaving();
    auto player = std::dynamic_pointer_cast<Level::PlayerObjectOldSavedData>(
        old->FindData(Level::SavedObjectType::Player, Level::PlayerObjectOldSavedData::MAIN_CHARACTER_KEY));
    if (player != nullptr) SaveManager::LevelSavings().SetPlayerObjectSavedData(player->ConvertToNew());
}

void FixPower3EasyBuilding() {
    // The old easy power level's building moves to the power level's key,
    // whatever else the map holds. An entry already under the new key is
    // newer progress and is never overwritten; an unreadable map is left
    // as it is.
    const char* key = LevelSavings::CUSTOM_BUILDINGS_UPGRADE_KEYS;
    std::optional<Engine::JsonNode> root = StoredJson(key);
    if (!root || root->kind != Engine::JsonNode::Kind::Object) return;
    // Read as StoredBuilding rather than as the game's own type, so that the other buildings in
    // the map are written back with just the members they had.
    auto buildings = CustomPrefs::GetObjectValue(key, std::map<std::string, StoredBuilding>{}, kPackage);
    auto old = buildings.find(OLD_POWER_3_EASY_BUILDING);
    if (old == buildings.end() || buildings.count(POWER_3_BUILDING) != 0) return;
    // Inserting into a std::map leaves iterators valid, so `old` can still be read here; the old
    // entry is erased only after its value has moved.
    buildings.emplace(POWER_3_BUILDING, std::move(old->second));
    buildings.erase(OLD_POWER_3_EASY_BUILDING);
    // Not flushed here: the Save at the end of TryFixLevelPathToLevelKeySavings does that.
    CustomPrefs::SetObjectValue(key, buildings, false, kPackage);
}

// Lifts the radio station and the map fog to what the remote table expects at the player's
// mission. With no table, or with no entry reached yet, nothing changes.
void TryFixRadioTower() {
    VersionFixServices& services = Services();
    const auto remote = AbTestController::MapFogRemoteInfo();
    if (!remote) return;
    const WorldMap::RadioTowerRollInfo* chosen = nullptr;
    for (const auto& roll : remote->radioTowerRollInfos) {
        // Picks the entry with the highest mission number that the player has reached, whatever
        // the order of the table. With entries at missions 3, 7 and 12 and the player at 8, the
        // one at 7 is chosen; of two equal numbers the first stays. `chosen` points into `remote`,
        // which has to live as long as it is used.
        if (!roll.missionNumber.IsLessOrEqualToCurrent()) continue;
        if (chosen == nullptr || roll.missionNumber > chosen->missionNumber) chosen = &roll;
    }
    if (chosen == nullptr) return;
    std::optional<int> level = services.BaseBuildingLevel(Base::BuildingType::RadioStation);
    // Upgrades one level at a time and reads the level again after each: from 1 to a wanted 3
    // takes two upgrades. It ends early when an upgrade is refused or the building has no level to
    // report.
    while (level && *level < chosen->radioLevel && services.TryUpgradeBaseBuilding(Base::BuildingType::RadioStation))
        level = services.BaseBuildingLevel(Base::BuildingType::RadioStation);
    // The fog is raised to one below the entry's level, never lowered: a
    // player who cleared it further keeps that.
    WorldMap::MapFogSavings& fog = SaveManager::MapFogSavings();
    // With an entry level of 4, a saved fog level of 1 becomes 3, while a saved 5 stays 5.
    if (fog.MapFogLevel() < chosen->mapFogLevel - 1) fog.SetMapFogLevel(chosen->mapFogLevel - 1);
}

// Takes a story pack off the cleared list when its starting mission still lies ahead of the player
// under the current remote settings. Packs that the settings do not mention keep their entry.
void TryFixStoryPacksSavings() {
    const auto settings = AbTestController::RemoteStoryPacksSettings();
    if (!settings || settings->storyPackRemoteInfos.empty()) return;
    LevelObjects::StoryPacksSavings& savings = SaveManager::StoryPacksSavings();
    std::vector<std::string> cleared = savings.ClearedStoryPacksLevelsSavings();
    for (const LevelObjects::StoryPackRemoteInfo& pack : settings->storyPackRemoteInfos) {
        // Only a mission-number start condition counts.
        const auto* start =
            dynamic_cast<const Missions::Conditions::MissionNumberConditionCreator*>(pack.startMissionNumber.get());
        if (start != nullptr && start->missionNumber.IsGreaterThanCurrent())
            cleared.erase(std::remove(cleared.begin(), cleared.end(), pack.key), cleared.end());
    }
    savings.SetClearedStoryPacksLevelsSavings(cleared);
}

// Turns the older single index, counted across all chapters, into a chapter and a mission index.
// With chapters of 3 and 4 missions, index 4 passes missions 0 to 2 of chapter 0 and mission 0 of
// chapter 1, and gives chapter 1, mission 1. An absent key reads as 0, the very first mission.
void FixMissions() {
    const int oldIndex = CustomPrefs::GetInt(VersionChangeFixer::GLOBAL_MISSIONS_INDEX_KEY, 0);
    const auto list = AbTestController::MissionChapterList();
    const std::vector<Missions::MissionChapter> none;
    const std::vector<Missions::MissionChapter>& chapters = list ? list->missionChapters : none;
    int count = 0;
    for (int chapter = 0; chapter < static_cast<int>(chapters.size()); ++chapter) {
        const int missions = static_cast<int>(chapters[chapter].missionInfos.size());
        // `count` advances in the loop header together with `mission`, so the `continue` below
        // still counts the mission it skips.
        for (int mission = 0; mission < missions; ++mission, ++count) {
            if (count != oldIndex) continue;
            SaveManager::MissionsSavings().SetChapterIndex(chapter);
            SaveManager::MissionsSavings().SetMissionIndex(mission);
            return;
        }
    }
    CustomPrefs::DeleteKey(VersionChangeFixer::GLOBAL_MISSIONS_INDEX_KEY);
}

// Converts the experience of the older level-up logic: only while its key
// is there (this deletes it), so experience earned after the first
// conversion is never set back.
void FixExperience() {
    GeneralSavings& general = SaveManager::GeneralSavings();
    if (!general.HasIsLevelUpOnNewLogic()) return;
    // With no count available the experience stays as it is, but the key is still deleted, so the
    // conversion is not tried again.
    if (std::optional<int> needed = Services().NeededExperiencesCountForCurrentChapter())
        Services().SetExperienceCount(*needed);
    general.DeleteIsLevelUpOnNewLogic();
}

// The leading decimal digits of a text as a number; 0 without any (or when
// they do not fit).
int LeadingNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A sign is not a digit: "-5" would parse as a negative number and gives 0 here, while "34b"
    // gives 34. A number too large for an int also gives 0.
    if (ec != std::errc() || end == text.data() || value < 0) return 0;
    return value;
}

// Always returns at least one part: "1.2" gives "1" and "2", "1." gives "1" and an empty part, and
// an empty text gives one empty part. The parts are views into `text`, which has to outlive them.
std::vector<std::string_view> SplitAtPoints(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t point = text.find('.', start);
        parts.push_back(text.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start));
        if (point == std::string_view::npos) return parts;
        start = point + 1;
    }
}

bool Holds(const std::vector<Inventory::ItemData>& items, const std::string& key) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Inventory::ItemData& item) { return item.itemKey == key; });
}

// Puts one vaccine into the inbox of a player who stands at the vaccine mission and has none.
// Storage, the doctor's gift and the inbox are looked through in turn, and a vaccine in one of
// them ends the step.
void TryFixKateGiveVaccine() {
    if (Missions::StoryCursor::ChapterIndex() != VersionChangeFixer::VACCINE_CHAPTER_INDEX ||
        Missions::StoryCursor::MissionIndex() != VersionChangeFixer::VACCINE_MISSION_INDEX)
        return;
    const std::string vaccine = VersionChangeFixer::VACCINE_ITEM_KEY;
    if (PlayerStorageContains(vaccine)) return;
    const Base::SurvivorSaveData* doctor = nullptr;
    // Held in a local because `doctor` points into this list.
    Base::SurvivorSaveDataList survivors = SaveManager::SurvivorsSavings().UnlockedSurvivals();
    for (const Base::SurvivorSaveData& survivor : survivors.survivorsSaveData)
        if (survivor.survivorUnitType == Base::SurvivorUnitType::Doctor) doctor = &survivor;
    if (doctor != nullptr && Holds(doctor->giftLootingObjectData.storedItems, vaccine)) return;
    StorageSavings& storage = SaveManager::StorageSavings();
    Offers::InBoxSavedData inbox = storage.InboxSavedData();
    // A start that stopped after this fix and before the version was stored
    // runs it again: the vaccine already waiting in the inbox is not added
    // twice.
    if (Holds(inbox.items, vaccine)) return;
    // Inserted at the front, so it comes before the items already waiting.
    inbox.items.insert(inbox.items.begin(),
                       Inventory::ItemData(vaccine, 1, Inventory::BackpackItemType::CollectableItem, false, ""));
    storage.SetInboxSavedData(inbox);
}

// Hands out the replacement for one removed piece. An accessory without an entry in the table is
// gone without a replacement; one whose replacement the storage refuses has it queued for the
// inbox.
void GiveReplacement(const std::map<std::string, std::string>& replacements, const std::string& accessoryKey) {
    auto target = replacements.find(accessoryKey);
    if (target == replacements.end()) return;
    if (!TryAddItemToPlayerStorage(target->second))
        FixerState().spellAndBooksReplacementsInbox.push_back(target->second);
}

// Takes accessories away from the player's containers and from the bunker's saved objects, and
// gives the replacement named in the remote list for each piece.
void FixSpellAndBooks(const std::vector<Skills::SaveUpgradeEntity>& replacementList) {
    std::map<std::string, std::string> replacements;
    for (const auto& replacement : replacementList)
        replacements.emplace(replacement.sourceItem, replacement.targetItem);
    RemoveAccessories([&](const std::string& key) { GiveReplacement(replacements, key); });

    // The bunker's permanent storage.
    if (!AllLevelsSettings::IsLevelKeyValid(VersionChangeFixer::BUNKER_KEY)) return;
    LevelSavings& levels = SaveManager::LevelSavings();
    std::shared_ptr<Level::PermanentLevelSaveData> permanent =
        levels.GetPermanentLevelSaveData(VersionChangeFixer::BUNKER_KEY);
    // The keys are collected first and replaced only after the bunker record has been stored
    // without them. An unchanged bunker is not written at all.
    std::vector<std::string> removed;
    if (auto* lootings = permanent->TryGetData(Level::SavedObjectType::LootingObject)) {
        for (const std::shared_ptr<Level::SavedObjectData>& record : *lootings) {
            auto looting = std::dynamic_pointer_cast<Level::LootingObjectSavedData>(record);
            // Records that are not looting objects have no stored items to search; the cast also
            // gives null for an empty pointer.
            if (looting == nullptr) continue;
            std::vector<Inventory::ItemData>& items = looting->storedItems;
            for (auto it = items.begin(); it != items.end();) {
                if (IsAccessoryClothing(it->itemKey)) {
                    removed.push_back(it->itemKey);
                    // `erase` returns the position after the removed item, so the iterator
                    // advances only in the other branch; advancing in both would skip the
                    // neighbour of each removed piece.
                    it = items.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    if (removed.empty()) return;
    levels.SetPermanentLevelSaveData(VersionChangeFixer::BUNKER_KEY, permanent);
    for (const std::string& key : removed) GiveReplacement(replacements, key);
}

}  // namespace

std::string AppVersion::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

// Joins the first three parts without the points: "1.2.34.5.6" gives "1234". This short form is
// what the saved build version holds.
std::string VersionChangeFixer::VersionDigits(std::string_view buildVersionText) {
    const std::vector<std::string_view> parts = SplitAtPoints(buildVersionText);
    std::string digits;
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) digits += parts[i];
    return digits;
}

AppVersion VersionChangeFixer::AppVersionOf(std::string_view buildVersionText) {
    std::vector<std::string_view> parts = SplitAtPoints(buildVersionText);
    // Less the remote segment and the build number.
    parts.resize(parts.size() > 2 ? parts.size() - 2 : 0);
    AppVersion version;
    if (parts.size() > 0) version.major = LeadingNumber(parts[0]);
    if (parts.size() > 1) version.minor = LeadingNumber(parts[1]);
    if (parts.size() > 2) version.patch = LeadingNumber(parts[2]);
    return version;
}

// Reverses VersionDigits as far as that is possible: the first two digits are major and minor, and
// the rest is the patch, so "1234" gives 1.2.34. The points are lost, so a two-digit minor cannot
// be told apart: 1.12.3 is stored as "1123" and reads as 1.1.23. SavedAppVersion therefore turns
// to this last.
AppVersion VersionChangeFixer::AppVersionOfDigits(std::string_view digits) {
    const bool isNumber =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!isNumber) return AppVersion{};
    AppVersion version;
    version.major = digits[0] - '0';
    if (digits.size() > 1) version.minor = digits[1] - '0';
    if (digits.size() > 2) version.patch = LeadingNumber(digits.substr(2));
    return version;
}

const std::string& VersionChangeFixer::CurrentBuildVersion() { return FixerState().buildVersion; }
const AppVersion& VersionChangeFixer::CurrentAppVersion() { return FixerState().appVersion; }

// A new user counts as already on the running version, so no fix sees a change. Otherwise the
// sources are tried from exact to approximate: the saved full text when its digits match the saved
// digits, then the running version when the digits equal its own, and last the digits alone.
AppVersion VersionChangeFixer::SavedAppVersion() {
    GeneralSavings& general = SaveManager::GeneralSavings();
    if (general.IsNewUser()) return CurrentAppVersion();
    const std::string saved = SavedBuildVersion();
    const std::string text = general.BuildVersionText();
    if (!text.empty() && VersionDigits(text) == saved) return AppVersionOf(text);
    if (saved == CurrentBuildVersion()) return CurrentAppVersion();
    return AppVersionOfDigits(saved);
}
// A save without a version belongs either to a new user, who is taken to be on the running build,
// or to a player from before versions were stored, who is taken to be on the oldest. The running
// version has to be set by Initialize first, or a new user gets an empty text.
std::string GeneralSavings::BuildVersion() const {
    return CustomPrefs::GetString(BUILD_VERSION,
                                  IsNewUser() ? VersionChangeFixer::CurrentBuildVersion() : OLDEST_BUILD_VERSION);
}

std::string VersionChangeFixer::SavedBuildVersion() { return SaveManager::GeneralSavings().BuildVersion(); }
void VersionChangeFixer::SetSavedBuildVersion(std::string_view value) {
    SaveManager::GeneralSavings().SetBuildVersion(value);
}
bool VersionChangeFixer::IsUpdateOnNewVersion() { return FixerState().isUpdateOnNewVersion; }
const std::vector<std::string>& VersionChangeFixer::SpellAndBooksReplacementsInbox() {
    return FixerState().spellAndBooksReplacementsInbox;
}
void VersionChangeFixer::SetStepHook(std::function<void(std::string_view)> hook) {
    FixerState().stepHook = std::move(hook);
}
// A null pointer is allowed and brings back the default services.
void VersionChangeFixer::SetServices(std::shared_ptr<VersionFixServices> services) {
    FixerState().services = std::move(services);
}

void VersionChangeFixer::Initialize(std::string_view buildVersionText) {
    State& s = FixerState();
    // The first call settles the running version. It has to be known before SavedAppVersion below,
    // which returns it for a new user.
    if (s.buildVersion.empty()) {
        s.buildVersion = VersionDigits(buildVersionText);
        s.buildVersionText = std::string(buildVersionText);
        s.appVersion = AppVersionOf(buildVersionText);
    }
    GeneralSavings& general = SaveManager::GeneralSavings();
    s.isNewUser = general.IsNewUser();
    s.savedAppVersion = SavedAppVersion();
    const AppVersion& saved = s.savedAppVersion;

    // The stored flag means that an earlier start began the conversion without finishing it, so it
    // runs again without a look at the version. The flag is set before the first step and cleared
    // after the last, which is what makes an interrupted conversion resume.
    if (general.ShouldFixLevelPathToLevelKey()) {
        TryFixLevelPathToLevelKeySavings();
    } else if (!s.isNewUser && saved < LEVEL_PATH_FIX_VERSION) {
        general.SetShouldFixLevelPathToLevelKey(true);
        TryFixLevelPathToLevelKeySavings();
    }
    if (!s.isNewUser && saved < BUILDINGS_FIX_VERSION) {
        SaveManager::BaseSavings().ShouldFixBuildingSaveData = true;
        SaveManager::LevelSavings().FixBuildingsSaveInfo();
    }
    if (!s.isNewUser && saved < BUILDING_PARTS_FIX_VERSION) {
        SaveManager::BaseSavings().ShouldFixBuildPartInSaveData = true;
        SaveManager::LevelSavings().FixBuildingsPartsSaveInfo();
    }
    // Tests for a difference, not for a newer version, so a return to an older build counts as a
    // change too. For a new user both versions are the same, and the flags stay false.
    const bool changed = s.appVersion != saved;
    s.isUpdateOnNewVersion = !s.isNewUser && changed;
    s.shouldFixNewHorde = changed;
    s.shouldFixBuildings = changed;
    if (s.isUpdateOnNewVersion) SaveManager::RadioSavings().DeleteMissionRadioKeysWithoutNotifications();
}

// Runs the conversions in a fixed order, announcing each name to the step hook just before its
// step. A run that stops in between starts again from the first step, so a step added here has to
// leave data that is already converted alone.
void VersionChangeFixer::TryFixLevelPathToLevelKeySavings() {
    CustomDebug::Log("Start fix level path to level key savings");
    const std::pair<const char*, void (*)()> steps[] = {
        {"one_time_rewarded_objects", FixOneTimeRewardedObjects},
        {"level_to_load", FixLevelToLoad},
        {"survivors", [] { SaveManager::SurvivorsSavings().FixSurvivorsLevelKeys(); }},
        {"death_record", FixDeathRecord},
        {"opened_levels", FixOpenedLevels},
        {"completed_levels", FixCompletedLevels},
        {"locations", FixLocations},
        {"level_records", FixLevelRecords},
        {"last_parent_level", FixLastParentLevel},
        {"player_record", FixPlayerRecord},
        {"power_3_easy_building", FixPower3EasyBuilding},
        {"power_3_easy_backpack", [] { SaveManager::StorageSavings().FixPower3EasyBackpackObject(); }},
    };
    for (const auto& [name, step] : steps) {
        if (FixerState().stepHook) FixerState().stepHook(name);
        step();
    }
    // Cleared only now that the steps have returned; an exception from a step or from the hook
    // leaves it set for the next start.
    SaveManager::GeneralSavings().SetShouldFixLevelPathToLevelKey(false);
    CustomPrefs::Save();
    CustomDebug::Log("End fix level path to level key savings");
}

// Applies the fixes for a changed version and then stores the running one. The version goes last:
// a stop before that makes the next start see the old version and apply the fixes again.
void VersionChangeFixer::TryFix() {
    State& s = FixerState();
    const std::string saved = SavedBuildVersion();
    // The snapshot from Initialize, which does not change when the new version is stored below.
    const AppVersion& savedApp = s.savedAppVersion;
    const bool isOldMissionsVersion = std::find(std::begin(OLD_MISSIONS_VERSIONS), std::end(OLD_MISSIONS_VERSIONS),
                                                savedApp) != std::end(OLD_MISSIONS_VERSIONS);
    if (s.isUpdateOnNewVersion) TryFixRadioTower();
    if (!s.isNewUser && s.isUpdateOnNewVersion) TryFixStoryPacksSavings();
    if (s.appVersion != savedApp && isOldMissionsVersion) FixMissions();
    if (s.isUpdateOnNewVersion) FixExperience();
    if (!s.isNewUser && s.isUpdateOnNewVersion && s.appVersion == VACCINE_VERSION) TryFixKateGiveVaccine();
    if (!s.isNewUser && s.isUpdateOnNewVersion) {
        const Skills::SpellsConfig spells = AbTestController::SpellsConfig();
        if (spells.isEnabled) FixSpellAndBooks(spells.saveUpgradeEntities);
    }
    CustomDebug::Log("Current version - " + s.buildVersion);
    // The saved text comes from storage, so it is made printable before it is logged.
    CustomDebug::Log("Saved version - " + Engine::Log::Printable(saved));
    // The whole text first: it is believed only beside its own digits.
    SaveManager::GeneralSavings().SetBuildVersionText(s.buildVersionText);
    SetSavedBuildVersion(s.buildVersion);
}

// Starts the first horde for a player who is already past the first zombie wave mission but has no
// horde running. While the tutorial horde has passed or handlers exist, the call returns with the
// flag still set; beyond that check the flag is spent, whatever the outcome.
void VersionChangeFixer::FixNewHorde(IVersionFixHordeManager& hordeManager) {
    State& s = FixerState();
    if (!s.shouldFixNewHorde || SaveManager::TutorialSavings().IsTutorialHordePassed() ||
        hordeManager.HasHordeHandlers())
        return;
    s.shouldFixNewHorde = false;
    if (Missions::MissionsManager::CurrentMission() == nullptr) return;
    const VersionFixServices::MissionPosition current{Missions::MissionsManager::CurrentChapterIndex(),
                                                      Missions::MissionsManager::CurrentMissionIndex()};
    VersionFixServices::MissionPosition wave =
        Services().FirstZombieWaveMission().value_or(VersionFixServices::MissionPosition{});
    // Chapters are compared first, and missions only within the same chapter: a wave at chapter 1,
    // mission 4 lies before chapter 2, mission 0. The wave mission itself does not count as
    // passed.
    bool waveBefore = wave.chapterIndex < current.chapterIndex ||
                      (wave.chapterIndex == current.chapterIndex && wave.missionIndex < current.missionIndex);
    if (!waveBefore) return;
    // Marking the tutorial horde as passed also makes later calls, in this run or another, stop at
    // the first check.
    SaveManager::TutorialSavings().SetIsTutorialHordePassed(true);
    hordeManager.StartFirstHorde();
}

// Copies type, level and built state from each building down to its parts, once per run after a
// version change. The parts are changed in place through their shared pointers; saving them is
// left to the caller.
void VersionChangeFixer::TryFixBuildingParts(std::map<Base::BuildingType, Base::BuildingData>& baseBuildingsData) {
    CustomDebug::Log("Try version building parts fixed");
    State& s = FixerState();
    if (!s.shouldFixBuildings) return;
    CustomDebug::Log("Version building parts fixed");
    s.shouldFixBuildings = false;
    for (auto& [type, data] : baseBuildingsData) {
        for (const std::shared_ptr<Base::BuildingPart>& part : data.BuildingParts()) {
            if (part == nullptr) continue;
            part->buildingType = type;
            // Raises a part and never lowers it: in a level 3 building a part at level 2 becomes
            // 3, and one at level 4 stays 4. The built flag below likewise is only ever switched
            // on.
            part->buildingLevel = std::max(part->buildingLevel, data.buildingLevel);
            if (data.isBuilded) part->isBuilded = true;
        }
    }
}

// Empties the queue left by GiveReplacement into the inbox, one item per entry, so a key queued
// twice is added twice and a second call adds nothing.
void VersionChangeFixer::AddSpellAndBooksToInbox(IVersionFixInbox& inboxManager) {
    std::vector<std::string> keys = std::move(FixerState().spellAndBooksReplacementsInbox);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. This comes
    // before the AddItem calls, so the queue is already empty while the inbox manager runs.
    FixerState().spellAndBooksReplacementsInbox.clear();
    for (const std::string& key : keys) inboxManager.AddItem(key, 1, SPELL_AND_BOOKS_REPLACEMENTS);
}

}  // namespace Persistence
