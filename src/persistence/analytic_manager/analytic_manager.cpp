/*
 * Turns game moments into named analytics events. A typical tracking method gathers its arguments,
 * adds a JSON snapshot of the player's state and passes them to TrackEvent, which forwards them to
 * the service facade when there is one. The snapshots are read from the game's managers during the
 * call, so a caller has to report before it changes the state the event should describe. The story
 * mission events use the facade's own level methods instead. The only state kept here is the last
 * mission key, shared by the snapshots and the mission events.
 */
#include "persistence/analytic_manager/analytic_manager.hpp"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "base/buildings_data_handler.hpp"
#include "behaviour/bots/bots_manager.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/extensions/string_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/analytics/horde_analytics.hpp"
#include "persistence/analytics/location_analytics.hpp"
#include "persistence/analytics/spell_analytics.hpp"
#include "persistence/analytics/trader_offer_analytic_info.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/util/format.hpp"
#include "platform/util/static_reset.hpp"
#include "progression/experience_manager.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "units/main_character_saving.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Persistence {
namespace {

using FyrnCommon::Extensions::StringExtensions;
using FyrnCommon::FyrnApplication::Debug::CustomDebug;

constexpr const char* LOG_PREFIX = "[ANALYTICS:] ";

// Holds the result of the last GetMissionKey call, so that a run of events within one mission
// formats the key once.
struct State {
    // The mission-key cache: one key, tested by number and chapter index.
    int missionNumberForSavedKey = -1;
    // Both numbers start at -1, so the first request with a mission number of 0 or more misses the
    // cache and builds the key.
    int missionChapterIndexForSavedKey = -1;
    // Belongs to the two numbers above; the three have to be replaced together.
    std::string savedMissionAnalyticKey;
};

// The reset handler is registered once, on the first call, and puts a fresh State in place, so a
// static reset also forgets the cached key.
State& AnalyticsState() {
    static State state;
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

// ---- The sources of the snapshots, read at the moment of sending ----

// The running level: the scene's level manager's current level; none
// between levels (asking makes no level manager).
const IAnalyticLevel* CurrentLevel() {
    if (!Level::BaseLevelManager::IsInstanceExist()) return nullptr;
    return Level::BaseLevelManager::Instance()->CurrentLevel();
}

// Whether the location that holds the level is a time-limited one.
bool IsTimeLimitedLocation(const std::string& levelKey) {
    // A level that belongs to no location gives None and counts as not time-limited, without
    // asking the second question.
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(levelKey);
    return location != WorldMap::LocationType::None &&
           WorldMap::LevelLocationsDataHandler::IsTimeLimitedLocation(location);
}

// These three are the arguments of GetMissionKey. They are read anew for each key, so the key
// follows the player's progress without being told of it.
int CompletedMissionsCount() { return Missions::MissionsManager::CompletedMissionsCount(); }
int CurrentChapterIndex() { return Missions::MissionsManager::CurrentChapterIndex(); }
const IAnalyticMissionChapter* CurrentChapterInfo() { return Missions::MissionsManager::CurrentChapterInfo(); }

// The item stacks of a storage of the player (one entry per stack).
std::vector<Crafting::ItemAmount> ItemsIn(Inventory::StorageType storage) {
    std::vector<Crafting::ItemAmount> items;
    Inventory::PlayerStorageController::VisitAllItemsIn(
        [&](const Inventory::IBackpackItem& item) {
            // Stacks of the same item stay separate here: two stacks of 10 and 5 give two entries,
            // and SumByKey later joins them into 15.
            items.push_back({item.Key(), item.Amount()});
        },
        storage);
    return items;
}

// The amount of an item over the storages of a storage-type mask (-1:
// every storage).
int GetItemAmount(const std::string& itemKey, std::int64_t storageTypeMask) {
    return Inventory::PlayerStorageController::GetAmount(itemKey, static_cast<Inventory::StorageType>(storageTypeMask));
}

// Every equipped clothes item: its key, the maximum durability of its
// damage-blocking modification (none without one) and the saved durability
// fraction of the item.
struct AnalyticClothes {
    std::string key;
    // Left empty when the item blocks no damage, which FillGeneralInfo then reports as 0.
    std::optional<float> maxDurability;
    float durabilityPercent = 0;
};

std::vector<AnalyticClothes> EquippedClothes() {
    std::vector<AnalyticClothes> clothes;
    for (const auto& item : Combat::EquipmentDresser::GetAllEquippedClothes()) {
        if (!item) continue;
        AnalyticClothes entry;
        entry.key = item->Key();
        // The cast gives null both when the item has no modification and when it has one of
        // another kind; in either case maxDurability stays empty and the item is still listed.
        auto blocker = std::dynamic_pointer_cast<Combat::DamageBlockClothModification>(
            Combat::ClothesHelper::GetModification(entry.key));
        if (blocker) entry.maxDurability = blocker->maxDurability;
        entry.durabilityPercent = Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::ClothesAdditionalInfo>(
                                      item->AdditionalSaveData())
                                      .durabilityPercent;
        clothes.push_back(std::move(entry));
    }
    return clothes;
}

// Every equipped weapon, in equipment order.
std::vector<WeaponAnalyticInfo> EquippedWeapons() {
    std::vector<WeaponAnalyticInfo> weapons;
    // An empty entry is skipped, so a position in the result isn't a slot number.
    for (const auto& item : Combat::EquipmentDresser::GetAllEquippedItems(Combat::EquipmentType::Weapon)) {
        if (!item) continue;
        weapons.push_back(
            {item->Key(), Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::WeaponAdditionalInfo>(
                              item->AdditionalSaveData())
                              .durability});
    }
    return weapons;
}

// The three helpers from here on write JSON through different serializers or settings. An event
// should keep the helper it uses now, because another one may change the text that is sent.
template <class T>
std::string EngineJson(const T& record) {
    return FyrnJson::ToJson(record, true);
}
template <class T>
std::string PackageJson(const T& value) {
    return FyrnJson::ToJson(value, false);
}
template <class T>
std::string LibraryJson(const T& record) {
    return Engine::ToJson(record, Engine::JsonForm::Library);
}

// Amounts summed per key saturate instead of overflowing.
int SaturatingAdd(int a, int b) {
    // Two ints always fit into a long long, so the sum is exact before it is compared. For
    // example, 2147483647 + 1 becomes 2147483648 and is cut back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

std::map<std::string, int> SumByKey(const std::vector<Crafting::ItemAmount>& items) {
    std::map<std::string, int> sums;
    // A key seen for the first time starts from the 0 that the map's index operator creates.
    // Stacks of wood 3, nails 2 and wood 4 give nails 2 and wood 7, sorted by key.
    for (const Crafting::ItemAmount& item : items) sums[item.key] = SaturatingAdd(sums[item.key], item.amount);
    return sums;
}

JsonVector ToJsonVector(const glm::vec3& position) { return {position.x, position.y, position.z}; }

// Null covers two cases, no running level and a level without such objects. Each caller picks its
// own fallback value.
const IAnalyticLevelObjects* CurrentLevelObjects() {
    const IAnalyticLevel* level = CurrentLevel();
    return level ? level->AnalyticLevelObjects() : nullptr;
}

// Fills the fields that the snapshots have in common. It works on a reference, so the extended,
// death and player-death records can pass themselves in and add their own fields afterwards.
void FillGeneralInfo(GeneralInfo& info) {
    info.qualityLevelType = FyrnCommon::QualitySettings::Core::QualitySettingsManager::GetCurrentQualityName();
    info.levelName = AnalyticManager::GetCurrentLevelKey();
    const IAnalyticLevelObjects* objects = CurrentLevelObjects();
    // -1 marks that there is nothing to count, as opposed to 0 for a level where no loot has been
    // opened yet.
    info.openedLootsCount = objects ? objects->OpenedLootsCount() : -1;
    // Saved by TrackCurrentMissionStarted; together with the count above it shows how much loot
    // was opened since the mission began.
    info.openedLootsCountOnStartMission = SaveManager::TutorialSavings().OpenedLootsCountOnCurrentMissionStarted();
    info.activeMissionKey = AnalyticManager::GetCurrentMissionKey();
    info.playerLevel = Progression::ExperienceManager::CurrentLevel();
    info.healthCount = Units::MainCharacterSaving::Instance().PlayerHealthCount();
    info.skillsByLevel = Progression::PlayerUpgradesHandler::GetSkillsLevelsForAnalytic();
    // The remaining durability is the maximum times the saved fraction, so 200 at 0.25 is reported
    // as 50. Should two equipped items share a key, the later one replaces the earlier.
    for (const AnalyticClothes& clothes : EquippedClothes())
        info.clothesInfo[clothes.key] = clothes.maxDurability ? *clothes.maxDurability * clothes.durabilityPercent : 0;
    info.inventorySize = Inventory::PlayerStorageController::BackpacksSlotsMaxCount();
    // A flag and not a count: three bots are reported as 1.
    info.bot = Behaviour::BotsManager::BotsCount() > 0 ? 1 : 0;
}

// Adds the costlier parts to the general fields: the summed contents of the player's and the
// base's storages, the equipped weapons and the buildings. GetDeathGeneralInfoJson builds on it
// too.
void FillExtendedGeneralInfo(ExtendedGeneralInfo& info) {
    FillGeneralInfo(info);
    info.backpackResourceInfo = SumByKey(ItemsIn(Inventory::StorageType::Player));
    info.storageResourceInfo = SumByKey(ItemsIn(Inventory::StorageType::BaseStorage));
    info.weaponsInfo = EquippedWeapons();
    info.buildingsInfo = Base::BuildingsDataHandler::GetAllBuildingsCurrentData();
}

// The whole text as a decimal integer (white space around it allowed);
// 0 when it is none or does not fit.
int ParseIntOrZero(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    // Empty or blank text has no first character to point at, so this test has to come before the
    // pointer arithmetic below.
    if (begin == std::string::npos) return 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // from_chars accepts a minus sign but no plus sign, so a leading plus is skipped by hand and
    // +5 gives 5.
    if (*first == '+') ++first;
    int value = 0;
    auto [ptr, error] = std::from_chars(first, last, value);
    // Requiring the parse to reach the end refuses partial numbers: 12a stops at the letter and
    // gives 0, while 12 with spaces around it gives 12. A value too large for an int sets the
    // error and gives 0 as well.
    return error == std::errc{} && ptr == last ? value : 0;
}

// Year, month and day are padded with zeros, so month 3 is written as 03 and the texts sort in
// date order.
std::string DateText(const Engine::DateTime& date) {
    return Engine::Format("{0:0000}-{1:00}-{2:00}", date.Year(), date.Month(), date.Day());
}

}  // namespace

// ---- Sending ----

void AnalyticManager::TrackEvent(const std::string& eventName, int param1Int, int param2Int,
                                 const std::string& param1Str, const std::string& param2Str) {
    // Without a facade the event is dropped without a log line. The arguments have been built by
    // then, so a snapshot costs its full price even when nothing is sent.
    if (ApiService* api = ApiService::Instance())
        api->TrackEvent(eventName, param1Int, param2Int, param1Str, param2Str);
}

void AnalyticManager::TrackTagEvent(const std::string& eventName, const std::string& tag, int param1Int, int param2Int,
                                    const std::string& param1Str, const std::string& param2Str) {
    // The same rule as in TrackEvent, with a tag passed along between the event's name and its
    // numbers.
    if (ApiService* api = ApiService::Instance())
        api->TrackTagEvent(eventName, tag, param1Int, param2Int, param1Str, param2Str);
}

void AnalyticManager::TrackTutorialStep(const std::string& tutorialName, const std::string& tutorialStep) {
    if (ApiService* api = ApiService::Instance()) api->TrackTutorialStep(tutorialName, tutorialStep);
}

// ---- Story missions ----

void AnalyticManager::TrackCurrentMissionStarted() {
    // Has to run before the snapshot is built, because FillGeneralInfo reads this count back. It
    // also runs before the facade test, so the count is saved even when no event can be sent.
    // Without level objects the earlier count stays.
    if (const IAnalyticLevelObjects* objects = CurrentLevelObjects())
        SaveManager::TutorialSavings().SetOpenedLootsCountOnCurrentMissionStarted(objects->OpenedLootsCount());
    ApiService* api = ApiService::Instance();
    if (api == nullptr) return;
    // The number of completed missions stands for the current one: with 4 completed, the running
    // mission is reported as 4.
    const int number = CompletedMissionsCount();
    const std::string extra = GetExtendedGeneralInfoJson();
    // The snapshot above has already asked for this key, so as long as the progress is unchanged
    // this call is answered from the cache.
    const std::string key = GetMissionKey(number, CurrentChapterIndex(), CurrentChapterInfo());
    api->TrackLevelStarted(number, false, key, 0, extra);
}

void AnalyticManager::TrackCurrentMissionCompleted() {
    ApiService* api = ApiService::Instance();
    if (api == nullptr) return;
    // The number and key match those of the start event only while the completed count has not yet
    // risen for this mission, so the caller has to report first and advance the progress
    // afterwards.
    const int number = CompletedMissionsCount();
    const std::string extra = GetExtendedGeneralInfoJson();
    const std::string key = GetMissionKey(number, CurrentChapterIndex(), CurrentChapterInfo());
    api->TrackLevelCompleted(number, key, 0, extra);
}

void AnalyticManager::TrackCurrentMissionFailed() {
    ApiService* api = ApiService::Instance();
    if (api == nullptr) return;
    const int number = CompletedMissionsCount();
    const IAnalyticLevel* level = CurrentLevel();
    // Between levels there is no character, and the snapshot is sent without the details of the
    // death.
    const std::string extra = GetDeathGeneralInfoJson(level ? level->AnalyticCharacter() : nullptr);
    const std::string key = GetMissionKey(number, CurrentChapterIndex(), CurrentChapterInfo());
    api->TrackLevelFailed(number, key, extra);
}

// ---- Resources and boosters ----

void AnalyticManager::TrackResourceMovement(const std::string& itemKey, int amount, const std::string& placement,
                                            bool isIncome, SnakeCaseEnum storageType, int amountTotal) {
    // Splits the enum into its name, which picks the event, and its number, which serves as the
    // storage mask for the total.
    TrackResourceMovement(itemKey, amount, placement, isIncome, storageType.Name(), storageType.Number(), amountTotal);
}

void AnalyticManager::TrackResourceMovement(const std::string& itemKey, int amount, const std::string& placement,
                                            bool isIncome) {
    // The short form is for the player's own storage; the -1 leaves the total to be looked up.
    TrackResourceMovement(itemKey, amount, placement, isIncome, "player", PLAYER_STORAGE, -1);
}

// The other two overloads end here. The storage name decides the event's name, whether an empty
// placement is allowed, and over which storages the total is counted.
void AnalyticManager::TrackResourceMovement(const std::string& itemKey, int amount, const std::string& placement,
                                            bool isIncome, const std::string& storageName, std::int64_t storageTypeMask,
                                            int amountTotal) {
    const bool isPlayer = storageName == "player";
    const bool isBaseStorage = storageName == "base_storage";
    // Player movements without a placement are not reported at all. For other storages an empty
    // placement is accepted and sent as it is.
    if (isPlayer && placement.empty()) return;
    // The two known storages have fixed event names; another one is named after itself, so a
    // storage called garage would give resource_garage.
    const std::string eventName = isBaseStorage ? "resource_storage"
                                  : isPlayer    ? "resource_movement"
                                                : "resource_" + storageName;
    // Only -1 asks for a lookup; a given total, 0 included, is kept. For the player the total
    // spans all storages and not just the backpack, while another storage counts only what its own
    // mask covers. The amount is read now, so it includes the movement only if that has already
    // been carried out.
    if (amountTotal == -1) amountTotal = GetItemAmount(itemKey, isPlayer ? ALL_STORAGES : storageTypeMask);
    TrackEvent(eventName, 0, 0, EngineJson(GetResourceInfo(itemKey, amount, isIncome, placement, amountTotal)), "");
}

void AnalyticManager::ItemApplied(const IAnalyticItem& item, ItemSourceType itemSourceType) {
    TrackEvent("booster", 0, 0, GetBoosterInfoJson(item, itemSourceType), "");
}

// ---- Payload builders ----

GeneralInfo AnalyticManager::GetGeneralInfo() {
    GeneralInfo info;
    FillGeneralInfo(info);
    return info;
}

// Returns the record itself, for callers that want the fields and not the JSON text.
ExtendedGeneralInfo AnalyticManager::GetExtendedGeneralInfo() {
    ExtendedGeneralInfo info;
    FillExtendedGeneralInfo(info);
    return info;
}

std::string AnalyticManager::GetGeneralInfoJson() { return LibraryJson(GetGeneralInfo()); }
std::string AnalyticManager::GetExtendedGeneralInfoJson() { return LibraryJson(GetExtendedGeneralInfo()); }

// Builds the snapshot sent with a failed mission: the extended fields, what the player carried,
// and the circumstances of the death.
std::string AnalyticManager::GetDeathGeneralInfoJson(const IAnalyticCharacter* character) {
    PlayerDeathGeneralInfo info;
    FillExtendedGeneralInfo(info);
    // Reads the player's storage at the time of the call, so the report has to be made before the
    // lost items are taken away.
    info.lostResources = SumByKey(ItemsIn(Inventory::StorageType::Player));
    // Without a character the position, the killer and the enemy count keep the record's defaults.
    if (character != nullptr) {
        info.deathPosition = ToJsonVector(character->Position());
        // A death without a named killer leaves killedBy untouched; a name is converted to snake
        // case before it is sent.
        if (std::optional<std::string> killer = character->KillerName())
            info.killedBy = StringExtensions::ToSnakeCase(*killer);
        info.enemiesCountInRadius = character->EnemiesCountInFireActivator();
    }
    const IAnalyticLevelObjects* objects = CurrentLevelObjects();
    // The fallback here is 0, unlike the -1 used for the opened loot count.
    info.killedEnemiesPercent = objects ? objects->KilledEnemiesPercent() : 0;
    return LibraryJson(info);
}

// Builds the text that names a mission in the events, or returns the saved one when both numbers
// are those of the previous call.
std::string AnalyticManager::GetMissionKey(int number, int chapterIndex,
                                           const IAnalyticMissionChapter* missionChapterInfo) {
    State& state = AnalyticsState();
    // The chapter info is not compared, so the two numbers must be enough to identify the chapter.
    // A call with the same numbers and another chapter gets the saved key.
    if (number == state.missionNumberForSavedKey && chapterIndex == state.missionChapterIndexForSavedKey)
        return state.savedMissionAnalyticKey;
    // The number is padded to three digits: 7 in chapter 2 gives 007_chapter2/ followed by the
    // chapter's own key, or nothing after the slash when there is no chapter info.
    std::string key = Engine::Format("{0:000}_chapter{1}/", number, chapterIndex);
    if (missionChapterInfo != nullptr) key += missionChapterInfo->AnalyticKey();
    // Both numbers and the key are stored in one go, after the key is complete, so the cache
    // doesn't pair new numbers with an old key.
    state.missionNumberForSavedKey = number;
    state.missionChapterIndexForSavedKey = chapterIndex;
    state.savedMissionAnalyticKey = key;
    return key;
}

std::string AnalyticManager::GetCurrentMissionKey() {
    return GetMissionKey(CompletedMissionsCount(), CurrentChapterIndex(), CurrentChapterInfo());
}

std::string AnalyticManager::GetCurrentLevelKey() {
    const IAnalyticLevel* level = CurrentLevel();
    // Events sent outside a level carry a fixed marker in place of a level key.
    return level ? level->LevelKey() : BETWEEN_LEVELS;
}

// Puts a movement into its record and adds where it happened: the level and mission are those at
// the time of the call.
ResourceMovementInfo AnalyticManager::GetResourceInfo(const std::string& itemKey, int amount, bool isIncome,
                                                      const std::string& placement, int amountTotal) {
    ResourceMovementInfo info;
    // The direction is carried by this word; the amount is passed on as given and its sign isn't
    // changed.
    info.movement = isIncome ? "income" : "outcome";
    info.resource = itemKey;
    info.placement = placement;
    info.amount = amount;
    info.amountTotal = amountTotal;
    info.location = GetCurrentLevelKey();
    info.mission = GetCurrentMissionKey();
    return info;
}

// Describes an applied item by its type, key and source, together with the level and mission of
// the moment, and leaves out the larger player snapshot.
std::string AnalyticManager::GetBoosterInfoJson(const IAnalyticItem& item, ItemSourceType itemSourceType) {
    BoosterInfo info;
    info.boosterType = item.AnalyticItemType().Name();
    info.boosterKey = item.Key();
    info.source = StringExtensions::ToSnakeCase(itemSourceType);
    info.levelName = GetCurrentLevelKey();
    info.currentMission = GetCurrentMissionKey();
    return EngineJson(info);
}

// ---- Base, siege and bunker ----

void AnalyticManager::BuildBuilding(int level, const std::string& buildingType) {
    // A building without a type is dropped here, before the snapshot is built.
    if (buildingType.empty()) return;
    TrackEvent("build", level, 0, StringExtensions::ToSnakeCase(buildingType), GetGeneralInfoJson());
}

void AnalyticManager::FenceUpgrade(const std::string& partKey, int newLevel) {
    if (partKey.empty()) return;
    TrackEvent("fence_upgrade", newLevel, 0, partKey, "");
}

void AnalyticManager::FenceRepair(int repairCount, int maxUpgradeLevel) {
    // A repair pass that fixed nothing sends no event.
    if (repairCount == 0) return;
    TrackEvent("fence_fix", repairCount, maxUpgradeLevel, "", "");
}

void AnalyticManager::ObjectFixed(const std::string& key) {
    TrackEvent("fixable_object_fixed", 0, 0, key, GetGeneralInfoJson());
}

void AnalyticManager::TrackHordePopup(int minutes) {
    TrackEvent("base_attack_popup", minutes, 0, "", GetGeneralInfoJson());
}

void AnalyticManager::TrackHordeCameToBase(int minutesToStayOnBase, const std::string& hordeName, bool isOnlineStart) {
    // The record carries the horde's name and how the attack began, while the minutes travel as
    // the event's first number. TrackHordeResult sends these same values again, so that a result
    // can be compared with its start.
    CameToBaseAnalyticInfo info;
    info.hordeName = hordeName;
    info.isOnlineStart = isOnlineStart;
    TrackEvent("base_attack_started", minutesToStayOnBase, 0, EngineJson(info), GetGeneralInfoJson());
}

void AnalyticManager::TrackHordeResult(int minutesToStayOnBase, const std::string& hordeName, bool isOnlineStart,
                                       int secondsFromStartAttackToResult, bool isHordeDefeated,
                                       const std::vector<HordeDestroyObject>& destroyObjects) {
    HordeResultAnalyticInfo info;
    info.hordeName = hordeName;
    info.isOnlineStart = isOnlineStart;
    // Seconds here, although the event's first number is in minutes.
    info.timeOnline = secondsFromStartAttackToResult;
    info.defenceResult = isHordeDefeated;
    info.brokenObjects = destroyObjects;
    TrackEvent("base_attack_result", minutesToStayOnBase, 0, EngineJson(info), GetGeneralInfoJson());
}

void AnalyticManager::TrackFirstHordeStart(int missionNumber, int missionAvailable, const std::string& missionKey) {
    TrackEvent("first_horde_mission_complete", missionNumber, missionAvailable, missionKey, GetGeneralInfoJson());
}

void AnalyticManager::TrackFirstHordeReward(const std::vector<Crafting::ItemAmount>& itemDatas) {
    std::map<std::string, int> items;
    // The first amount of a repeated key wins, since try_emplace leaves an existing entry alone:
    // wood 5 followed by wood 3 is sent as 5. The inbox events sum such amounts instead.
    for (const Crafting::ItemAmount& item : itemDatas) items.try_emplace(item.key, item.amount);
    TrackEvent("first_horde_reward_items", 0, 0, PackageJson(items), GetGeneralInfoJson());
}

void AnalyticManager::TrackBunkerCodeViewed(const std::string& bunkerCode) {
    TrackEvent("bunker_code_viewed", 0, 0, bunkerCode, GetGeneralInfoJson());
}

void AnalyticManager::TrackBunkerRoomStarted(const IAnalyticKillEnemiesRoom& killEnemiesRoom) {
    TrackBunkerRoom("bunker_room_started", killEnemiesRoom);
}
void AnalyticManager::TrackBunkerRoomCompleted(const IAnalyticKillEnemiesRoom& killEnemiesRoom) {
    TrackBunkerRoom("bunker_room_completed", killEnemiesRoom);
}
void AnalyticManager::TrackBunkerRoomFailed(const IAnalyticKillEnemiesRoom& killEnemiesRoom) {
    TrackBunkerRoom("bunker_room_failed", killEnemiesRoom);
}

// Shared by the started, completed and failed events, so the three have the same layout and differ
// only in name.
void AnalyticManager::TrackBunkerRoom(const std::string& eventName, const IAnalyticKillEnemiesRoom& killEnemiesRoom) {
    // The room's save key is text, but the event takes a number: a key of 12 is sent as 12, and a
    // key that isn't a whole number is sent as 0.
    TrackEvent(eventName, ParseIntOrZero(killEnemiesRoom.SaveKey()), 0, killEnemiesRoom.NameForAnalytic(),
               GetGeneralInfoJson());
}

void AnalyticManager::TrackBunkerSectionCompleted(const IAnalyticBunkerSection& bunkerSection) {
    TrackEvent("bunker_section_completed", 0, 0, bunkerSection.NameForAnalytic(), GetGeneralInfoJson());
}

// ---- Survivors ----

void AnalyticManager::TrackSpecialBag(const std::string& survivorKey, SnakeCaseEnum locationName) {
    // Sends the location and the survivor as the two texts, which leaves no place for a player
    // snapshot.
    TrackEvent("special_bag_get", 0, 0, locationName.Name(), survivorKey);
}

void AnalyticManager::TrackTraderRewardAvailable(const std::optional<Crafting::ItemAmount>& selectedItem,
                                                 const std::vector<Crafting::ItemAmount>& itemDatas) {
    TrackTraderReward("trader_reward_available", selectedItem, itemDatas);
}

void AnalyticManager::TrackTraderRewardClaimed(const std::optional<Crafting::ItemAmount>& selectedItem,
                                               const std::vector<Crafting::ItemAmount>& itemDatas) {
    TrackTraderReward("trader_reward_claimed", selectedItem, itemDatas);
}

// Shared by the available and claimed events. The offered items go into the record as a map, and
// the chosen item, if there is one, gives the reward name and the event's first number.
void AnalyticManager::TrackTraderReward(const std::string& eventName,
                                        const std::optional<Crafting::ItemAmount>& selectedItem,
                                        const std::vector<Crafting::ItemAmount>& itemDatas) {
    TraderOfferAnalyticInfo info;
    // Without a selection the name keeps its default and the amount is sent as 0.
    if (selectedItem) info.reward_name = selectedItem->key;
    std::string repeated;
    for (const Crafting::ItemAmount& item : itemDatas) {
        // The insertion reports false for a key that is already there, and only then does the loop
        // reach the next line. An offer of wood 2, nails 1 and wood 5 sends wood 2 and nails 1 and
        // logs wood as repeated.
        if (info.offeredRewards.try_emplace(item.key, item.amount).second) continue;
        repeated += (repeated.empty() ? "" : ", ") + item.key;
    }
    // An offer may not name one item twice; its first amount is reported.
    if (!repeated.empty())
        CustomDebug::LogError(std::string(LOG_PREFIX) + eventName + ": the offer repeats the items " +
                              Engine::Log::Printable(repeated) + "; their first amounts are reported");
    // Sent even when items were repeated; the error line above doesn't stop the event.
    TrackEvent(eventName, selectedItem ? selectedItem->amount : 0, 0, LibraryJson(info), GetGeneralInfoJson());
}

void AnalyticManager::TrackSurvivorWindowOpened(const std::string& survivorKey) {
    TrackEvent("survivor_window_opened", 0, 0, survivorKey, GetGeneralInfoJson());
}

void AnalyticManager::TrackSurvivorJamesTradesRefreshed(bool isFromAds) {
    // The text tells whether an ad or the timer brought the new trades.
    TrackEvent("survivor_james_trade_refresh", 0, 0, isFromAds ? "rewarded" : "timer", GetGeneralInfoJson());
}

void AnalyticManager::TrackSurvivorJamesResourceExchanged(const IAnalyticJson& tradeOffer) {
    // The offer writes its own JSON, so its fields are decided by that object and not here.
    TrackEvent("survivor_james_resource_exchange", 0, 0, tradeOffer.ToJson(), GetGeneralInfoJson());
}

void AnalyticManager::TrackNewDailyMissionsAvailable(const std::vector<std::string>& dailyMissionsKeys) {
    // The keys are sent as a JSON list in the order given; TrackAllDailyMissionsCompleted writes
    // its list in the same way.
    TrackEvent("survivor_kate_quest_available", 0, 0, PackageJson(dailyMissionsKeys), GetGeneralInfoJson());
}

void AnalyticManager::TrackDailyMissionCompleted(const IAnalyticJson& dailyMissionAnalyticInfo) {
    TrackEvent("survivor_kate_quest_done", 0, 0, dailyMissionAnalyticInfo.ToJson(), GetGeneralInfoJson());
}

void AnalyticManager::TrackAllDailyMissionsCompleted(const std::vector<std::string>& dailyMissionsKeys) {
    TrackEvent("survivor_kate_all_quests_completed", 0, 0, PackageJson(dailyMissionsKeys), GetGeneralInfoJson());
}

void AnalyticManager::TrackDailyMissionRewardsClaimed(const IAnalyticJson& dailyMissionAnalyticInfo) {
    TrackEvent("survivor_kate_quest_reward_claimed", 0, 0, dailyMissionAnalyticInfo.ToJson(), GetGeneralInfoJson());
}

void AnalyticManager::TrackDailyMissionsMainRewardClaimed(
    const Missions::DailyMissionsMainRewardAnalyticInfo& dailyMissionsMainRewardAnalyticInfo) {
    // This reward arrives as a plain record, so it is serialized here, while the mission events
    // around it receive objects that write their own JSON.
    TrackEvent("survivor_kate_main_reward_claimed", 0, 0, EngineJson(dailyMissionsMainRewardAnalyticInfo),
               GetGeneralInfoJson());
}

void AnalyticManager::TrackIdleRewardCreated(const Crafting::ItemAmount& reward) {
    TrackEvent("survivor_doctor_reward_available", 0, 0, EngineJson(reward), GetGeneralInfoJson());
}

void AnalyticManager::TrackIdleRewardTaken(const Crafting::ItemAmount& reward) {
    TrackEvent("survivor_doctor_reward_taken", 0, 0, EngineJson(reward), GetGeneralInfoJson());
}

// ---- Locations, map and travel ----

void AnalyticManager::TrackLocationEnter(const IAnalyticLevel& level) {
    // The event has no boolean parameter, so the answer travels as 1 or 0 in the first number. The
    // exit event uses the same coding.
    const int isTimeLimited = IsTimeLimitedLocation(level.LevelKey()) ? 1 : 0;
    TrackEvent("location_enter", isTimeLimited, 0, level.LevelKey(), GetGeneralInfoJson());
}

void AnalyticManager::TrackLocationExit(const IAnalyticLevel& level) {
    const int isTimeLimited = IsTimeLimitedLocation(level.LevelKey()) ? 1 : 0;
    // Takes the second text, where the enter event has the player snapshot, so an exit says what
    // was done in the location and not how the player stands.
    LocationExitInfo info;
    // The objects come from the level passed in and not from the current one, so the figures
    // belong to the level being left. A level without objects sends the record's defaults.
    if (const IAnalyticLevelObjects* objects = level.AnalyticLevelObjects()) {
        info.killedEnemiesPercent = objects->KilledEnemiesPercent();
        info.fixedObjectsKeys = objects->FixedObjectsKeys();
        info.fixedObjectsPercent = objects->FixedObjectsPercent();
    }
    TrackEvent("location_exit", isTimeLimited, 0, level.LevelKey(), EngineJson(info));
}

void AnalyticManager::TrackLocationChange(const std::string& fromLocation, const std::string& toLocation,
                                          int loadingSeconds, int summarySeconds) {
    // Both durations are in seconds, and the two texts are the locations in the order of travel.
    TrackEvent("location_change_loading_finished", loadingSeconds, summarySeconds, fromLocation, toLocation);
}

void AnalyticManager::TempLocationAnnouncer(const std::string& levelName) {
    TrackEvent("location_restarted", 0, 0, levelName, "");
}

void AnalyticManager::TrackLocationRefreshed(SnakeCaseEnum locationType, bool isByAds) {
    // The second text says what caused the refresh, an ad or the timer.
    TrackEvent("location_refreshed", 0, 0, locationType.Name(), isByAds ? "by_ads" : "by_timer");
}

void AnalyticManager::TrackClosedByTransportLocationSelected(SnakeCaseEnum locationType) {
    TrackEvent("location_click", 0, 0, locationType.Name(), "");
}

void AnalyticManager::AutoLotLocation(SnakeCaseEnum locationType, int repeatsCount) {
    // The number of repeats is the event's first number, and the player snapshot goes along.
    TrackEvent("auto_loot_location", repeatsCount, 0, locationType.Name(), GetGeneralInfoJson());
}

void AnalyticManager::TrackEnergyUsed(int energyDifference, int totalEnergy, SnakeCaseEnum from, SnakeCaseEnum to) {
    // The two numbers hold the energy spent and the total, so the ends of the journey are packed
    // into one JSON text.
    EnergyAnalyticsInfo info;
    info.from = from.Name();
    info.to = to.Name();
    TrackEvent("energy_used", energyDifference, totalEnergy, EngineJson(info), "");
}

// ---- Levels, loot and combat ----

void AnalyticManager::TrackChestOpened(const std::string& chestKey, int chestNumber, int maximumChestCount) {
    // The level is read here and not passed in, so the chest has to be reported while its level is
    // still the current one.
    TrackEvent("chest_opened", chestNumber, maximumChestCount, chestKey, GetCurrentLevelKey());
}

void AnalyticManager::TrackChestItemsTaken(const std::string& levelKey, const CollectLootObjectAnalyticInfo& info) {
    // Here the level key comes from the caller, so the event doesn't depend on which level is
    // running when it is sent.
    TrackEvent("reward_chest_items_taken", 0, 0, levelKey, LibraryJson(info));
}

void AnalyticManager::TrackPickUpRewardWeapon(const std::string& levelKey, const std::string& weaponKey) {
    TrackEvent("reward_weapon_pick_up", 0, 0, levelKey, weaponKey);
}

void AnalyticManager::TrackRandomLootAvailable(const std::string& lootKey) {
    TrackEvent("random_loot_available", 0, 0, lootKey, GetGeneralInfoJson());
}

void AnalyticManager::TrackRandomLootOpened(const std::string& lootKey, bool isRandomItemsDropped) {
    TrackEvent("random_loot_opened", isRandomItemsDropped ? 0 : 1, 0, lootKey, GetGeneralInfoJson());
}

void AnalyticManager::TrackSpecialLootShown(const std::string& lootKey) {
    TrackEvent("special_loot_available", 0, 0, lootKey, "");
}

void AnalyticManager::TrackSpecialLootOpened(const std::string& lootKey) {
    TrackEvent("special_loot_opened", 0, 0, lootKey, "");
}

void AnalyticManager::TrackLetterShown(const std::string& letterKey) {
    TrackEvent("letter_shown", 0, 0, letterKey, "");
}
void AnalyticManager::TrackLetterFound(const std::string& letterKey) {
    TrackEvent("letter_found", 0, 0, letterKey, "");
}

void AnalyticManager::CodeLockStarted(const std::string& id) {
    // The level goes first and the lock's id second, as in the completed event, so that the two
    // can be matched.
    TrackEvent("code_lock_started", 0, 0, GetCurrentLevelKey(), id);
}

void AnalyticManager::CodeLockCompleted(const std::string& id) {
    TrackEvent("code_lock_completed", 0, 0, GetCurrentLevelKey(), id);
}

void AnalyticManager::TrackExplosion(const std::string& level, const IAnalyticUnit& baseObject) {
    std::string target;
    // A unit with a save key is named by it. One without is told apart by its place: at x 12.5 and
    // z -3 the target becomes (12.50, -3.00), with the height left out.
    if (std::optional<std::string> saveKey = baseObject.EnemySaveKey()) {
        target = *saveKey;
    } else {
        const glm::vec3 position = baseObject.Position();
        target = Engine::Format("({0:F2}, {1:F2})", position.x, position.z);
    }
    TrackEvent("explosion", 0, 0, level, target);
}

// Reports the deaths of the player and of bots under separate event names. The comparison is by
// the unit type's name, so renaming either type would silence its event or, for the player, change
// the branch taken.
void AnalyticManager::TrackDeath(SnakeCaseEnum unitType, const std::string& killerName, const glm::vec3& position) {
    const bool isPlayer = unitType.Name() == "player";
    // Other units return here, before the snapshot is built.
    if (!isPlayer && unitType.Name() != "bot") return;
    DeathGeneralInfo info;
    FillGeneralInfo(info);
    info.coordinates = ToJsonVector(position);
    // The killer is reported for the player only; a bot's record keeps the default reason.
    if (isPlayer) info.reason = killerName;
    TrackEvent(isPlayer ? "death" : "bot_kill", 0, 0, "", LibraryJson(info));
}

// The snapshot goes into the first text here, where many other events have it in the second.
void AnalyticManager::TrackRevive() { TrackEvent("revive", 0, 0, GetGeneralInfoJson(), ""); }

// ---- Intro and settings ----

void AnalyticManager::TrackIntroCartoonShown() { TrackEvent("intro_cartoon_shown", 0, 0, "", GetGeneralInfoJson()); }
void AnalyticManager::TrackIntroCartoonSkip() { TrackEvent("intro_cartoon_skip", 0, 0, "", GetGeneralInfoJson()); }

void AnalyticManager::TrackSoundEnabled(bool isEnabled, const std::string& soundType) {
    // The sound type says which setting was switched, and the number is its new state: 1 for on, 0
    // for off.
    TrackEvent("settings_sound", isEnabled ? 1 : 0, 0, soundType, "");
}

// ---- VIP, wheel, shop and inbox ----

void AnalyticManager::TrackVipWeaponEquipped(const std::string& weaponKey) {
    TrackEvent("vip_weapon_equipped", 0, 0, weaponKey, GetGeneralInfoJson());
}

void AnalyticManager::TrackVipCraftSlotWeaponUsed(const std::string& weaponKey) {
    TrackEvent("vip_craft_slot_weapon_used", 0, 0, weaponKey, GetGeneralInfoJson());
}

void AnalyticManager::TrackVipChestClaimed(const std::map<std::string, int>& reward) {
    // The reward is already a map, so it holds one amount per key and needs no summing.
    TrackEvent("vip_chest_claimed", 0, 0, LibraryJson(reward), GetGeneralInfoJson());
}

void AnalyticManager::TrackWheelOpen(int collectedRewardsCount, int rewardPresetIndex, SnakeCaseEnum wheelAccessibility,
                                     const Engine::DateTime& refreshDate) {
    // The wheel's accessibility is the first text and the refresh date the second.
    TrackEvent("wheel_open", collectedRewardsCount, rewardPresetIndex, wheelAccessibility.Name(),
               DateText(refreshDate));
}

void AnalyticManager::TrackWheelSpinResult(int spinNumber, int rewardPresetIndex, const Engine::DateTime& refreshDate,
                                           const std::string& rewardRemoteKey) {
    // Here the date is the first text, unlike in the open event, and the second names the reward
    // that was won.
    TrackEvent("wheel_spin_result", spinNumber, rewardPresetIndex, DateText(refreshDate), rewardRemoteKey);
}

void AnalyticManager::TrackShopFreeChestOffer() { TrackEvent("shop_free_chest_offer", 0, 0, "", GetGeneralInfoJson()); }

void AnalyticManager::TrackShopFreeChestAvailable() {
    TrackEvent("shop_free_chest_available", 0, 0, "", GetGeneralInfoJson());
}

void AnalyticManager::TrackShopFreeChestClaimed(const Offers::FreeChestBundleAnalyticsInfo& rewardsPreset) {
    TrackEvent("shop_free_chest_claimed", 0, 0, EngineJson(rewardsPreset), GetGeneralInfoJson());
}

void AnalyticManager::TrackInBoxOpened(InBoxSource inBoxSource) {
    // This event and the one for claimed inbox items send the extended snapshot, so they also show
    // what the player has in the two storages.
    TrackEvent("inbox_opened", 0, 0, StringExtensions::ToSnakeCase(inBoxSource), GetExtendedGeneralInfoJson());
}

void AnalyticManager::TrackInboxItems(const Crafting::ItemAmount& itemData, const std::string& placement) {
    // Wraps the single item in a map and calls the map overload, which sends the event for all
    // four forms.
    TrackInboxItems(std::map<std::string, int>{{itemData.key, itemData.amount}}, placement);
}

void AnalyticManager::TrackInboxItems(const std::vector<Crafting::ItemAmount>& itemDatas,
                                      const std::string& placement) {
    // Repeated keys are summed before sending, because a map can hold just one amount per key.
    TrackInboxItems(SumByKey(itemDatas), placement);
}

void AnalyticManager::TrackInboxItems(const std::vector<const IAnalyticItem*>& backpackItems,
                                      const std::string& placement) {
    std::vector<Crafting::ItemAmount> items;
    // Null entries are skipped. The rest are reduced to key and amount, so that they can be summed
    // like plain item amounts.
    for (const IAnalyticItem* item : backpackItems)
        if (item != nullptr) items.push_back({item->Key(), item->Amount()});
    TrackInboxItems(SumByKey(items), placement);
}

// The other three overloads end here, so the layout of the event is set in one place.
void AnalyticManager::TrackInboxItems(const std::map<std::string, int>& items, const std::string& placement) {
    InboxItemsInfo info;
    info.items = items;
    info.placement = placement;
    TrackEvent("inbox_items", 0, 0, LibraryJson(info), GetGeneralInfoJson());
}

void AnalyticManager::TrackInBoxItemsClaimed(InBoxSource inBoxSource, const std::string& itemKey, int amount,
                                             SnakeCaseEnum backpackType) {
    InboxItemClaimedInfo info;
    // The source is converted in the same way as in the opened event, so the two texts agree for
    // one source.
    info.inbox_source = StringExtensions::ToSnakeCase(inBoxSource);
    info.item_category = backpackType.Name();
    info.item_name = itemKey;
    info.item_amount = amount;
    TrackEvent("inbox_items_claimed", 0, 0, EngineJson(info), GetExtendedGeneralInfoJson());
}

// ---- Skills, spells and crafting ----

void AnalyticManager::SkillsUpgraded(int upgradeNumber, const std::string& skillKey) {
    TrackEvent("skill_upgraded", upgradeNumber, 0, skillKey, GetGeneralInfoJson());
}

void AnalyticManager::BookSkillEquipped(int skillLevel, const std::string& skillCategory,
                                        const std::string& skillName) {
    // The braces fill the record by position, category first and then name, so the order of the
    // fields in Spell matters. The unequip event relies on it too.
    TrackEvent("book_skill_equipped", skillLevel, 0, EngineJson(Spell{skillCategory, skillName}), GetGeneralInfoJson());
}

void AnalyticManager::BookSkillUnequipped(int skillLevel, const std::string& skillCategory,
                                          const std::string& skillName) {
    TrackEvent("book_skill_unequipped", skillLevel, 0, EngineJson(Spell{skillCategory, skillName}),
               GetGeneralInfoJson());
}

void AnalyticManager::BookSkillUpgraded(int upgradeNumber, const std::string& skillCategory,
                                        const std::string& skillName, const std::string& context) {
    // The upgrade has a third value, where it came from, and fills its record by field name
    // instead.
    ContextSpell spell;
    spell.skillCategory = skillCategory;
    spell.skillName = skillName;
    spell.source = context;
    TrackEvent("book_skill_upgraded", upgradeNumber, 0, EngineJson(spell), GetGeneralInfoJson());
}

void AnalyticManager::TrackCraft(const IAnalyticItem& item) {
    const std::string key = item.Key();
    // Counts the player's storage only. The number includes the new item only if it was put there
    // before this call.
    TrackEvent("craft_successful", GetItemAmount(key, PLAYER_STORAGE), 0, key, "");
}

void AnalyticManager::TrackConverterStarted(SnakeCaseEnum type, int totalConvertSeconds) {
    TrackEvent("converter_started", totalConvertSeconds, 0, type.Name(), "");
}

void AnalyticManager::TrackConverterCompleted(SnakeCaseEnum type, int totalConvertSeconds, int skippedSeconds) {
    // The full duration comes first and the skipped part second, so the time really waited can be
    // worked out from the pair.
    TrackEvent("converter_completed", totalConvertSeconds, skippedSeconds, type.Name(), "");
}

// ---- Tagged ----

void AnalyticManager::TrackLensMissionClick() {
    // The mission key is sent as the tag, and the snapshot takes the first text.
    TrackTagEvent("lens_mission_click", GetCurrentMissionKey(), 0, 0, GetGeneralInfoJson(), "");
}

}  // namespace Persistence
