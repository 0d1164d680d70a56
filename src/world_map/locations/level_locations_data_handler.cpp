/*
 * Answers which location holds a level, picks each location's current level and moves it on,
 * refreshes the locations that rotate on a timer, and draws auto loot. Initialize fills a static
 * state that the queries read; progress lives in the level savings, which are read as a copy,
 * changed and stored back. Level changes go through SetLevelKey, so a pin overrides them.
 * TryRefreshLocation prepares a refreshing location's record and then relies on
 * TrySetNextLevelByLocation to do the rotation, so the two share rules about the timer, the
 * visited flag and the refresh count.
 */
#include "world_map/locations/level_locations_data_handler.hpp"

#include <algorithm>
#include <map>

#include "core/custom_types/fyrn_date_time.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"
#include "world_map/locations/auto_loot_controller.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace WorldMap {
namespace {

using FyrnCommon::CustomTypes::FyrnDateTime;

// byType holds indices into infos, so the list must not be reordered or shortened after
// Initialize. An empty refreshing means the settings have not been read yet, which differs from a
// map that was read and has no entries.
struct HandlerState {
    std::vector<LevelLocationsInfo> infos;
    std::map<LocationType, std::size_t> byType;
    LevelLocationsDataHandler::RefreshingSettingsGetter getRefreshingSettings;
    std::optional<std::map<LocationType, RefreshingLocation>> refreshing;
};

// The state is made on first use, and its reset callback is registered once alongside it. The
// reset assigns a new value to the same object, so references to the state itself stay valid while
// pointers into its lists do not.
HandlerState& State() {
    static HandlerState state;
    static const bool registered = Engine::StaticReset::Register([] { state = HandlerState{}; });
    (void)registered;
    return state;
}

// The pins: kept for the run, apart from the list that Dispose forgets.
std::map<LocationType, std::string>& Pins() {
    static std::map<LocationType, std::string> pins;
    static const bool registered = Engine::StaticReset::Register([] { pins.clear(); });
    (void)registered;
    return pins;
}

// The run's auto-loot controller: made with multiplier 1 with the service.
AutoLootController& AutoLoot() {
    static AutoLootController controller;
    static const bool registered = Engine::StaticReset::Register([] { controller = AutoLootController{}; });
    (void)registered;
    return controller;
}

Engine::Event<LocationType, const RefreshingLocationSavedInfo&>& RefreshedEvent() {
    static Engine::Event<LocationType, const RefreshingLocationSavedInfo&> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

// The pointer leads into the state's list and is good only until the next Initialize, Dispose or
// static reset.
const LevelLocationsInfo* Find(LocationType locationType) {
    const HandlerState& s = State();
    auto it = s.byType.find(locationType);
    return it == s.byType.end() ? nullptr : &s.infos[it->second];
}

bool Holds(const LevelLocationsInfo& info, const std::string& levelKey) {
    for (const Level::LevelInfo& level : info.levelsInfos.levels)
        if (level.LevelKey() == levelKey) return true;
    return false;
}

// The first location (list order) with an entry of exactly that key.
LocationType HolderOf(const std::string& levelKey) {
    for (const LevelLocationsInfo& info : State().infos)
        if (Holds(info, levelKey)) return info.locationType;
    return LocationType::None;
}

// A sub-level's parent key; any other key as it is.
std::string ParentOrSelf(const std::string& levelKey) {
    // The location lists are searched by exact key, so a sub-level is looked up through its
    // parent.
    std::string parent;
    if (Level::AllLevelsSettings::HasParentLevelKey(levelKey, parent)) return parent;
    return levelKey;
}

bool IsSubLevelKey(const std::string& levelKey) {
    std::string parent;
    return Level::AllLevelsSettings::HasParentLevelKey(levelKey, parent);
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsPlayedOnce(const Level::LevelInfo& level, const LocationSaveInfo& saved) {
    // Both conditions matter: TrySetNextLevelByLocation records each level it moves on from in
    // playedOnceLevels, whether or not it is play-once, so the flag decides whether the record
    // counts.
    return level.isPlayOnce && Contains(saved.playedOnceLevels, level.LevelKey());
}

bool IsOpened(const std::string& levelKey) {
    std::string closedDescription;
    return Level::LevelsOpeningController::IsLevelOpened(levelKey, closedDescription);
}

// The saved location state: the level savings.
Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

std::string LocationName(LocationType locationType) { return std::to_string(static_cast<int>(locationType)); }

}  // namespace

void LevelLocationsDataHandler::Initialize(std::vector<LevelLocationsInfo> levelLocationsInfos,
                                           RefreshingSettingsGetter getRefreshingLocationsSettings) {
    HandlerState& s = State();
    // Starting from an empty state also drops the cached refreshing settings, so they are read
    // again through the new getter. Pins and the auto-loot multiplier live elsewhere and survive.
    s = HandlerState{};
    s.infos = std::move(levelLocationsInfos);
    s.getRefreshingSettings = std::move(getRefreshingLocationsSettings);
    // emplace does not overwrite, so lookups by type reach the first entry of a repeated location.
    // The later entry stays in infos, where searches by level key still see it.
    for (std::size_t i = 0; i < s.infos.size(); ++i)
        if (!s.byType.emplace(s.infos[i].locationType, i).second)
            Engine::Log::Error("LevelLocationsDataHandler: the location " + LocationName(s.infos[i].locationType) +
                               " is listed twice; its first entry is kept");
}

void LevelLocationsDataHandler::Dispose() { State() = HandlerState{}; }

const std::vector<LevelLocationsInfo>& LevelLocationsDataHandler::LevelLocationsInfos() { return State().infos; }

LocationType LevelLocationsDataHandler::GetLocationByLevel(const std::string& levelKey) {
    return HolderOf(ParentOrSelf(levelKey));
}

LocationType LevelLocationsDataHandler::GetFirstLocation() {
    const HandlerState& s = State();
    return s.infos.empty() ? LocationType::None : s.infos.front().locationType;
}

std::optional<std::string> LevelLocationsDataHandler::GetFirstLevelKey() {
    const HandlerState& s = State();
    if (s.infos.empty() || s.infos.front().levelsInfos.levels.empty()) return std::nullopt;
    return s.infos.front().levelsInfos.levels.front().LevelKey();
}

// False as well when no level manager or current level exists, or when the first location has no
// levels. The comparison is exact, so a sub-level of the first level does not count.
bool LevelLocationsDataHandler::IsFirstLevel() {
    if (!Level::BaseLevelManager::IsInstanceExist()) return false;
    const Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
    if (level == nullptr) return false;
    const std::optional<std::string> first = GetFirstLevelKey();
    return first && level->levelKey == *first;
}

bool LevelLocationsDataHandler::IsValidLocation(LocationType locationType) { return Find(locationType) != nullptr; }

bool LevelLocationsDataHandler::IsValidLevel(const std::string& levelKey) {
    if (levelKey.empty()) return false;
    // Any key with a parent passes without a check that the parent is listed in a location.
    return IsSubLevelKey(levelKey) || HolderOf(levelKey) != LocationType::None;
}

// A key without a parent passes at once. A sub-level passes when at least one of its points is
// switched on and not turned off by the parent level's remote info. With points A on and B off, an
// inactive teleport A leaves no point, so the result is false. Teleports absent from the remote
// info stay as the level data has them.
bool LevelLocationsDataHandler::IsValidSubLevel(const std::string& levelKey) {
    std::string parent;
    if (!Level::AllLevelsSettings::HasParentLevelKey(levelKey, parent)) return true;
    const Level::SubLevelData* data = Level::AllLevelsSettings::GetSubLevelData(levelKey);
    if (data == nullptr) return false;
    std::vector<std::string> points;
    for (const auto& [id, isOn] : data->pointsToSubLevel)
        if (isOn) points.push_back(id);
    if (const Level::LevelRemoteInfo* remote = Level::LevelRemotesManager::GetLevelRemoteInfo(data->parentLevelKey))
        for (const Level::TeleportPointRemoteInfo& teleport : remote->teleportPointRemoteInfos)
            if (!teleport.isActive) points.erase(std::remove(points.begin(), points.end(), teleport.id), points.end());
    return !points.empty();
}

bool LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType locationType) {
    const auto remote = Persistence::AbTestController::TemporaryLocationsRemoteInfo();
    // The remote switch rules out every location at once, whatever the sequences list.
    if (!remote || !remote->isTimeLimitedLocationsAvailable) return false;
    for (const TemporaryLocationsSequence& sequence : remote->locationsSequences)
        if (std::find(sequence.locationsQueue.begin(), sequence.locationsQueue.end(), locationType) !=
            sequence.locationsQueue.end())
            return true;
    return false;
}

const Level::LevelsInfos* LevelLocationsDataHandler::GetAllLevels(LocationType locationType) {
    const LevelLocationsInfo* info = Find(locationType);
    return info == nullptr ? nullptr : &info->levelsInfos;
}

// No value means an unknown location, while an empty list means a known one with nothing opened.
// The result is a copy, so it does not follow later changes to what is opened.
std::optional<Level::LevelsInfos> LevelLocationsDataHandler::GetAllOpenedLevels(LocationType locationType) {
    const LevelLocationsInfo* info = Find(locationType);
    if (info == nullptr) return std::nullopt;
    Level::LevelsInfos opened;
    for (const Level::LevelInfo& level : info->levelsInfos.levels)
        if (IsOpened(level.LevelKey())) opened.levels.push_back(level);
    return opened;
}

std::vector<std::string> LevelLocationsDataHandler::GetCurrentLocationLevelKeys(LocationType locationType) {
    std::vector<std::string> keys;
    if (const LevelLocationsInfo* info = Find(locationType))
        for (const Level::LevelInfo& level : info->levelsInfos.levels) keys.push_back(level.LevelKey());
    return keys;
}

const LevelLocationsInfo* LevelLocationsDataHandler::GetLevelLocationsInfoByLocationType(LocationType locationType) {
    return Find(locationType);
}

std::optional<std::vector<Inventory::ItemData>> LevelLocationsDataHandler::GetLocationsItemDataList(
    LocationType locationType) {
    // The location's own list replaces the display one outright when the override flag is set,
    // even if it is empty; the two are not merged.
    if (const LevelLocationsInfo* info = Find(locationType); info != nullptr && info->shouldOverrideLevelItems)
        return info->levelItemsList.items;
    if (const LocationInfo* display = LevelLocationsData::GetLocationInfo(locationType)) return display->levelItemsList;
    return std::nullopt;
}

std::vector<std::string> LevelLocationsDataHandler::GetLocationHideInInfoWindowItemsKeys(LocationType locationType) {
    const LevelLocationsInfo* info = Find(locationType);
    return info == nullptr ? std::vector<std::string>{} : info->hideItemsKeysInLocationWindow;
}

// The saved level is returned as long as this location still lists it, without asking whether it
// is opened. With shouldForceCheckOnPlayedOnce, a saved level that was already recorded as played
// is passed over and the list is searched instead. No value comes back when the location is
// unknown, has no levels, or holds nothing but play-once levels already played.
std::optional<std::string> LevelLocationsDataHandler::GetCurrentLocationLevelKey(LocationType locationType,
                                                                                 bool shouldForceCheckOnPlayedOnce) {
    const LevelLocationsInfo* info = Find(locationType);
    if (info == nullptr || info->levelsInfos.levels.empty()) return std::nullopt;
    const std::vector<Level::LevelInfo>& levels = info->levelsInfos.levels;
    const LocationSaveInfo saved = Savings().GetLocationSaveInfo(locationType);
    if (!saved.currentLevelKey.empty() && Holds(*info, saved.currentLevelKey) &&
        !(shouldForceCheckOnPlayedOnce && Contains(saved.playedOnceLevels, saved.currentLevelKey)))
        return saved.currentLevelKey;
    // An opened entry first: falling straight back to the whole list would
    // send the player into a closed level when the only opened one is a
    // played play-once level.
    for (const Level::LevelInfo& level : levels)
        if (!IsPlayedOnce(level, saved) && IsOpened(level.LevelKey())) return level.LevelKey();
    for (const Level::LevelInfo& level : levels)
        if (!IsPlayedOnce(level, saved)) return level.LevelKey();
    return std::nullopt;
}

// The pinned key wins over the requested one, even when the request is empty. This changes only
// the given copy; the caller has to store it.
void LevelLocationsDataHandler::SetLevelKey(LocationSaveInfo& info, LocationType locationType,
                                            const std::string& levelKey) {
    const auto& pins = Pins();
    auto it = pins.find(locationType);
    info.currentLevelKey = it == pins.end() ? levelKey : it->second;
}

bool LevelLocationsDataHandler::TryAdjustCurrentLocation(const std::string& levelKey) {
    const std::string key = ParentOrSelf(levelKey);
    const LocationType current = Savings().CurrentLocation();
    // The current location is tried first, so a level listed in several locations does not move
    // the player away from one that already has it.
    if (const LevelLocationsInfo* info = Find(current); info != nullptr && Holds(*info, key)) return true;
    const LocationType holder = HolderOf(key);
    // A key that no location holds sets the current location to None, so a false result still
    // changes the savings.
    Savings().SetCurrentLocation(holder);
    return holder != LocationType::None;
}

void LevelLocationsDataHandler::SetLevelToLocation(const std::string& levelKey) {
    // The exact key is searched here, without the step to the parent, so a sub-level that no
    // location lists itself leaves the savings untouched.
    const LocationType holder = HolderOf(levelKey);
    if (holder == LocationType::None) return;
    LocationSaveInfo location = Savings().GetLocationSaveInfo(holder);
    SetLevelKey(location, holder, levelKey);
    Savings().SetLocationSaveInfo(holder, location);
}

void LevelLocationsDataHandler::LockLocationOnLevel(const std::string& levelKey, bool isLock) {
    if (levelKey.empty()) return;
    const std::string key = ParentOrSelf(levelKey);
    const LocationType location = GetLocationByLevel(key);
    if (location == LocationType::None) return;
    if (!isLock) {
        // Unlocking works per location: any level of that location releases the pin, and the saved
        // current level stays as it is.
        Pins().erase(location);
        return;
    }
    // emplace leaves an earlier pin alone, and SetLevelKey then writes that earlier key. To pin
    // another level of the same location, unlock it first.
    Pins().emplace(location, key);
    LocationSaveInfo saved = Savings().GetLocationSaveInfo(location);
    SetLevelKey(saved, location, key);
    Savings().SetLocationSaveInfo(location, saved);
}

std::optional<std::string> LevelLocationsDataHandler::LockedLevelKey(LocationType locationType) {
    const auto& pins = Pins();
    auto it = pins.find(locationType);
    if (it == pins.end()) return std::nullopt;
    return it->second;
}

void LevelLocationsDataHandler::TrySetNextLevelKey(const std::string& levelKey) {
    LocationType location = Savings().CurrentLocation();
    // Only a missing current location is worked out from the level; one that is already set is
    // used even if it does not hold the key.
    if (location == LocationType::None) {
        if (!TryAdjustCurrentLocation(levelKey)) return;
        location = Savings().CurrentLocation();
    }
    TrySetNextLevelByLocation(location, levelKey);
}

// Moves the location on to the next opened level after levelKey. Nothing changes when the location
// is unknown or has no opened level. A refreshing location must also have its timer run out and
// have been visited since its last refresh.
void LevelLocationsDataHandler::TrySetNextLevelByLocation(LocationType locationType, const std::string& levelKey) {
    const std::optional<Level::LevelsInfos> opened = GetAllOpenedLevels(locationType);
    if (!opened || opened->levels.empty()) return;
    const std::vector<Level::LevelInfo>& levels = opened->levels;

    // A refreshing location rotates only through its refresh.
    bool isRefreshed = false;
    if (const RefreshingLocation* refreshing = IsRefreshingLocation(locationType)) {
        if (!IsRefreshTimerEnded(locationType)) return;
        std::optional<RefreshingLocationSavedInfo> record = GetRefreshingLocationSavedInfo(locationType);
        if (!record || !record->wasLocationVisited) return;
        Persistence::AnalyticManager::TrackLocationRefreshed(locationType, record->isRefreshedByForce);
        record->refreshDateTime = FyrnDateTime::Now();
        // Clearing the visited flag together with the new start time blocks another refresh until
        // the location is visited again, however long the timer has been over.
        record->wasLocationVisited = false;
        record->adRefreshesLeft = refreshing->refreshesCount;
        // Listeners get the record with the new time and full count, and with isRefreshedByForce
        // still telling how it came about. The flag is cleared only afterwards, so the stored
        // record starts clean. At this point the savings still hold the old record and the old
        // current level.
        RefreshedEvent().Raise(locationType, *record);
        record->isRefreshedByForce = false;
        Savings().SetRefreshingLocationSavedInfo(locationType, record);
        isRefreshed = true;
    }

    const auto played = std::find_if(levels.begin(), levels.end(),
                                     [&](const Level::LevelInfo& level) { return level.LevelKey() == levelKey; });
    if (played == levels.end()) return;
    LocationSaveInfo saved = Savings().GetLocationSaveInfo(locationType);
    if (!Contains(saved.playedOnceLevels, levelKey)) saved.playedOnceLevels.push_back(levelKey);
    const std::size_t start = static_cast<std::size_t>(played - levels.begin());
    std::string next;
    // The search starts behind the played level, wraps round, and tries the played level itself
    // last. With three opened levels and the last one played, start is 2 and the order is 0, 1, 2.
    // A location with one repeatable level therefore repeats it, while a lone play-once level
    // leaves next empty.
    for (std::size_t step = 1; step <= levels.size(); ++step) {
        const Level::LevelInfo& candidate = levels[(start + step) % levels.size()];
        if (IsPlayedOnce(candidate, saved) || IsSubLevelKey(candidate.LevelKey())) continue;
        next = candidate.LevelKey();
        break;
    }
    // An empty next is stored as no current level unless a pin fills it in;
    // GetCurrentLocationLevelKey then chooses from the list.
    SetLevelKey(saved, locationType, next);
    Savings().SetLocationSaveInfo(locationType, saved);
    // The refreshed location starts its new current level afresh.
    if (isRefreshed && !saved.currentLevelKey.empty()) Savings().SetLevelSaveData(saved.currentLevelKey, nullptr);
}

Engine::Event<LocationType, const RefreshingLocationSavedInfo&>& LevelLocationsDataHandler::OnLocationRefreshed() {
    return RefreshedEvent();
}

const std::map<LocationType, RefreshingLocation>& LevelLocationsDataHandler::RefreshingLocations() {
    HandlerState& s = State();
    // The settings are read once and kept until Initialize, Dispose or a static reset, even when
    // the getter returned null and the map stayed empty. Later changes to the remote settings are
    // not seen before then.
    if (s.refreshing) return *s.refreshing;
    s.refreshing.emplace();
    const std::shared_ptr<const RefreshingLocationsSettings> settings =
        s.getRefreshingSettings ? s.getRefreshingSettings()
                                : Persistence::AbTestController::RefreshingLocationsSettings();
    if (settings)
        for (const RefreshingLocation& location : settings->refreshingLocations)
            s.refreshing->emplace(location.locationType, location);
    return *s.refreshing;
}

const RefreshingLocation* LevelLocationsDataHandler::IsRefreshingLocation(LocationType locationType) {
    const auto& refreshing = RefreshingLocations();
    auto it = refreshing.find(locationType);
    return it == refreshing.end() ? nullptr : &it->second;
}

// For a refreshing location this gives a record in every case, so callers that have checked
// IsRefreshingLocation may use it without a test. For other locations it returns whatever is
// saved, possibly nothing. A new record is only returned, not stored.
std::optional<RefreshingLocationSavedInfo> LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(
    LocationType locationType) {
    std::optional<RefreshingLocationSavedInfo> saved = Savings().GetRefreshingLocationSavedInfo(locationType);
    const RefreshingLocation* refreshing = IsRefreshingLocation(locationType);
    if (refreshing == nullptr) return saved;
    if (saved) {
        // Settings that became unlimited override a limited count saved earlier. The opposite
        // change is left to TryRefreshLocation.
        if (refreshing->refreshesCount == -1) saved->adRefreshesLeft = -1;
        return saved;
    }
    RefreshingLocationSavedInfo fresh;
    fresh.refreshDateTime = FyrnDateTime::Now();
    fresh.adRefreshesLeft = refreshing->refreshesCount;
    return fresh;
}

bool LevelLocationsDataHandler::IsRefreshTimerEnded(LocationType locationType) {
    const RefreshingLocation* refreshing = IsRefreshingLocation(locationType);
    // A location without a refresh timer counts as ended, so the timer never holds it back.
    if (refreshing == nullptr) return true;
    const std::optional<RefreshingLocationSavedInfo> record = GetRefreshingLocationSavedInfo(locationType);
    // Storing the record is what starts the timer: a location without one gets the present time
    // here. Otherwise each call would build a new record and the elapsed time would stay near
    // zero.
    Savings().SetRefreshingLocationSavedInfo(locationType, record);
    return FyrnDateTime::ElapsedSeconds(record->refreshDateTime, FyrnDateTime::Now()) >=
           refreshing->refreshDuration.GetTotalSeconds();
}

// A timer refresh needs the time to have run out; a forced one needs a refresh left or unlimited
// refreshes. Both end in TrySetNextLevelByLocation, which checks the timer and the visited flag
// again.
bool LevelLocationsDataHandler::TryRefreshLocation(LocationType locationType, bool isByForce) {
    const RefreshingLocation* found = IsRefreshingLocation(locationType);
    if (found == nullptr) return false;
    const RefreshingLocation refreshing = *found;
    std::optional<RefreshingLocationSavedInfo> record = GetRefreshingLocationSavedInfo(locationType);
    // A refresh that would change nothing is refused before anything is
    // stored: the rotation refreshes only a visited location with an opened
    // level, and a forced refresh would use up a refresh for nothing.
    const std::optional<Level::LevelsInfos> opened = GetAllOpenedLevels(locationType);
    if (!record->wasLocationVisited || !opened || opened->levels.empty()) return false;
    const bool isUnlimited = refreshing.refreshesCount == -1;
    if (isByForce ? !(isUnlimited || record->CanRefreshForceRefresh()) : !IsRefreshTimerEnded(locationType))
        return false;

    int refreshesLeft = 0;
    // The count is worked out before the rotation, because the rotation sets it back to the full
    // refreshesCount. The lower bound of 0 matters because -1 stands for unlimited.
    if (isUnlimited)
        refreshesLeft = -1;
    else if (record->adRefreshesLeft == -1)
        refreshesLeft = 1;  // the settings changed from unlimited to limited
    else
        refreshesLeft = std::max(record->adRefreshesLeft - 1, 0);

    record = GetRefreshingLocationSavedInfo(locationType);
    record->isRefreshedByForce = isByForce;
    // The earliest possible time makes the timer check inside the rotation pass; the rotation then
    // replaces it with the present time.
    if (isByForce) record->refreshDateTime = Engine::DateTime::MinValue();
    Savings().SetRefreshingLocationSavedInfo(locationType, record);

    TrySetNextLevelByLocation(locationType, GetCurrentLocationLevelKey(locationType, false).value_or(std::string()));

    if (isByForce) {
        // A forced refresh uses one refresh; only a timer refresh restores
        // the full count.
        record = GetRefreshingLocationSavedInfo(locationType);
        // With a full count of 3 and 3 left, refreshesLeft is 2, the rotation stores 3, and this
        // puts the 2 back. The record is read again so that the rotation's new time and cleared
        // flags are kept.
        record->adRefreshesLeft = refreshesLeft;
        Savings().SetRefreshingLocationSavedInfo(locationType, record);
    }
    return true;
}

// The price is written in both cases, so a caller's old value never remains after a false result.
bool LevelLocationsDataHandler::IsAutoLootAvailable(LocationType locationType, Inventory::CurrencyItem& price) {
    const LevelLocationsInfo* info = Find(locationType);
    if (info == nullptr || !info->autoLootConfig) {
        price = Inventory::CurrencyItem{};
        return false;
    }
    price = info->autoLootConfig->currencyItem;
    return true;
}

// No value means the location has no auto loot; an empty list means the draw produced nothing
// usable. The multiplier is set to 1 before the checks, so it is defined in either case.
std::optional<std::vector<std::shared_ptr<Inventory::IBackpackItem>>> LevelLocationsDataHandler::GetAutoLootItems(
    LocationType locationType, float& multiplier) {
    multiplier = 1.0f;
    const LevelLocationsInfo* info = Find(locationType);
    if (info == nullptr || !info->autoLootConfig) return std::nullopt;
    multiplier = AutoLoot().Multiplier();
    std::vector<std::shared_ptr<Inventory::IBackpackItem>> items;
    // An item the factory cannot make is logged and left out, and the rest of the draw is still
    // given.
    for (const auto& [key, amount] : AutoLoot().OpenAutoLoot(*info->autoLootConfig))
        if (auto item = Inventory::ItemsFactory::CreateBackPackItem(key, amount, "", true))
            items.push_back(std::move(item));
        else
            Engine::Log::Error("Auto loot of location " + LocationName(locationType) + ": no item " +
                               Engine::Log::Printable(key));
    return items;
}

void LevelLocationsDataHandler::SetAutoLootMultiplier(float multiplier) { AutoLoot().SetMultiplier(multiplier); }

const AutoLootController& LevelLocationsDataHandler::GetAutoLootController() { return AutoLoot(); }

}  // namespace WorldMap
