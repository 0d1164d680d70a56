/*
 * Answers which location holds a level and which level a location is on, and moves refreshing
 * locations to their next level. The location list lives in one static state that Initialize fills
 * and Dispose empties; progress is read from and written to the level savings. Lookups by type go
 * through an index, while lookups by level key walk the list in order. Remote settings are fetched
 * on each query, so a change in them shows at the next call.
 */
#include "world_map/level_locations_data_handler.hpp"

#include <algorithm>
#include <map>

#include "core/custom_types/fyrn_date_time.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace WorldMap {
namespace {

// byType holds positions in infos, not pointers, so the two must be replaced together.
struct HandlerState {
    std::vector<LevelLocationsInfo> infos;
    std::map<LocationType, std::size_t> byType;
    std::vector<std::string> nextLevelRequests;
};

// Created on first use; a static reset puts back an empty state, as Dispose does.
HandlerState& State() {
    static HandlerState state;
    static const bool registered = Engine::StaticReset::Register([] { state = HandlerState{}; });
    (void)registered;
    return state;
}

// The pointer leads into the stored list and is valid only until the next Initialize, Dispose or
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

// Returns a copy of the entry, so the result doesn't depend on the settings object held only
// during this call. The first entry for the type wins; with no settings, no location is a
// refreshing one.
std::optional<RefreshingLocation> RefreshingOf(LocationType locationType) {
    const auto settings = Persistence::AbTestController::RefreshingLocationsSettings();
    if (!settings) return std::nullopt;
    for (const RefreshingLocation& location : settings->refreshingLocations)
        if (location.locationType == locationType) return location;
    return std::nullopt;
}

// The saved location state: the level savings.
Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }

}  // namespace

void LevelLocationsDataHandler::Initialize(std::vector<LevelLocationsInfo> levelLocationsInfos) {
    HandlerState& s = State();
    s = HandlerState{};
    s.infos = std::move(levelLocationsInfos);
    for (std::size_t i = 0; i < s.infos.size(); ++i)
        if (!s.byType.emplace(s.infos[i].locationType, i).second)
            Engine::Log::Error("LevelLocationsDataHandler: the location " +
                               std::to_string(static_cast<int>(s.infos[i].locationType)) +
                               " is listed twice; its first entry is kept");
}

void LevelLocationsDataHandler::Dispose() { State() = HandlerState{}; }

const std::vector<LevelLocationsInfo>& LevelLocationsDataHandler::LevelLocationsInfos() { return State().infos; }

LocationType LevelLocationsDataHandler::GetLocationByLevel(const std::string& levelKey) {
    for (const LevelLocationsInfo& info : State().infos)
        if (Holds(info, levelKey)) return info.locationType;
    return LocationType::None;
}

LocationType LevelLocationsDataHandler::GetFirstLocation() {
    const HandlerState& s = State();
    return s.infos.empty() ? LocationType::None : s.infos.front().locationType;
}

bool LevelLocationsDataHandler::IsValidLocation(LocationType locationType) { return Find(locationType) != nullptr; }

bool LevelLocationsDataHandler::IsValidLevel(const std::string& levelKey) {
    return GetLocationByLevel(levelKey) != LocationType::None;
}

bool LevelLocationsDataHandler::IsValidSubLevel(const std::string&) { return true; }

// Without remote settings the answer is false for every location.
bool LevelLocationsDataHandler::IsTimeLimitedLocation(LocationType locationType) {
    const auto remote = Persistence::AbTestController::TemporaryLocationsRemoteInfo();
    if (!remote) return false;
    for (const TemporaryLocationsSequence& sequence : remote->locationsSequences)
        if (std::find(sequence.locationsQueue.begin(), sequence.locationsQueue.end(), locationType) !=
            sequence.locationsQueue.end())
            return true;
    return false;
}

void LevelLocationsDataHandler::TrySetNextLevelKey(const std::string& levelKey) {
    State().nextLevelRequests.push_back(levelKey);
}

const std::vector<std::string>& LevelLocationsDataHandler::NextLevelRequests() { return State().nextLevelRequests; }

std::optional<std::string> LevelLocationsDataHandler::GetCurrentLocationLevelKey(LocationType locationType,
                                                                                 bool shouldSkipPlayedOnce) {
    const LevelLocationsInfo* info = Find(locationType);
    if (info == nullptr) return std::nullopt;
    const LocationSaveInfo saved = Savings().GetLocationSaveInfo(locationType);
    // A level is passed over only when the caller asks for it, the level is marked play-once and
    // its key is among the location's played ones. Take levels A and B, with A saved as current,
    // play-once and already played: the first loop rejects A and the second returns B. With
    // shouldSkipPlayedOnce false, the first loop returns A.
    auto playedOnce = [&](const Level::LevelInfo& level) {
        return shouldSkipPlayedOnce && level.isPlayOnce &&
               std::find(saved.playedOnceLevels.begin(), saved.playedOnceLevels.end(), level.LevelKey()) !=
                   saved.playedOnceLevels.end();
    };
    for (const Level::LevelInfo& level : info->levelsInfos.levels)
        if (level.LevelKey() == saved.currentLevelKey && !playedOnce(level)) return level.LevelKey();
    for (const Level::LevelInfo& level : info->levelsInfos.levels)
        if (!playedOnce(level)) return level.LevelKey();
    return std::nullopt;
}

bool LevelLocationsDataHandler::TryAdjustCurrentLocation(const std::string& levelKey) {
    const LocationType current = Savings().CurrentLocation();
    // The current location is tried first because several locations may list the same level; going
    // straight to the list search could move the player to an earlier one.
    if (const LevelLocationsInfo* info = Find(current); info != nullptr && Holds(*info, levelKey)) return true;
    const LocationType holder = GetLocationByLevel(levelKey);
    // This also runs when no location holds the level, so the saved current location then becomes
    // None.
    Savings().SetCurrentLocation(holder);
    return holder != LocationType::None;
}

void LevelLocationsDataHandler::SetLevelToLocation(const std::string& levelKey) {
    const LocationType holder = GetLocationByLevel(levelKey);
    if (holder == LocationType::None) return;
    // The whole record is read, changed in one field and written back, which keeps the rest, such
    // as the played-once levels.
    LocationSaveInfo location = Savings().GetLocationSaveInfo(holder);
    location.currentLevelKey = levelKey;
    Savings().SetLocationSaveInfo(holder, location);
}

std::optional<RefreshingLocationSavedInfo> LevelLocationsDataHandler::GetRefreshingLocationSavedInfo(
    LocationType locationType) {
    std::optional<RefreshingLocationSavedInfo> saved = Savings().GetRefreshingLocationSavedInfo(locationType);
    if (saved) return saved;
    std::optional<RefreshingLocation> refreshing = RefreshingOf(locationType);
    if (!refreshing) return std::nullopt;
    // The new record is returned without being saved, so until a refresh stores one, each call
    // gives a new date.
    RefreshingLocationSavedInfo fresh;
    fresh.refreshDateTime = FyrnCommon::CustomTypes::FyrnDateTime::Now();
    fresh.adRefreshesLeft = refreshing->refreshesCount;
    return fresh;
}

bool LevelLocationsDataHandler::TryRefreshLocation(LocationType locationType, bool isByForce) {
    std::optional<RefreshingLocation> refreshing = RefreshingOf(locationType);
    const LevelLocationsInfo* info = Find(locationType);
    if (!refreshing || info == nullptr || info->levelsInfos.levels.empty()) return false;
    std::optional<RefreshingLocationSavedInfo> saved = Savings().GetRefreshingLocationSavedInfo(locationType);
    const Engine::DateTime now = FyrnCommon::CustomTypes::FyrnDateTime::Now();
    // Reaching the period exactly is enough: with 3600 seconds, an elapsed 3600 is due and 3599 is
    // not. A location without a record counts as due by time, so a forced refresh matters only
    // when a record exists and its period is still running.
    const bool dueByTime = !saved || FyrnCommon::CustomTypes::FyrnDateTime::ElapsedSeconds(
                                         saved->refreshDateTime, now) >= refreshing->refreshDuration.GetTotalSeconds();
    const bool dueByForce = isByForce && saved && saved->CanRefreshForceRefresh();
    if (!dueByTime && !dueByForce) return false;

    LocationSaveInfo location = Savings().GetLocationSaveInfo(locationType);
    const std::vector<Level::LevelInfo>& levels = info->levelsInfos.levels;
    // Starts at 0, so a saved key that isn't in the list leads to the first level. The remainder
    // wraps the end: with three levels, index 1 goes to 2 and index 2 back to 0. A location with a
    // single level gets the same level again.
    std::size_t next = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].LevelKey() == location.currentLevelKey) next = (i + 1) % levels.size();
    location.currentLevelKey = levels[next].LevelKey();
    Savings().SetLocationSaveInfo(locationType, location);

    RefreshingLocationSavedInfo record = saved.value_or(RefreshingLocationSavedInfo{});
    // A refresh due by time restores the full count, even when it was also forced; an early forced
    // one uses up one. With a count of 3, a forced refresh leaves 2, and the next timed one brings
    // it back to 3.
    if (!saved || dueByTime) record.adRefreshesLeft = refreshing->refreshesCount;
    if (!dueByTime && record.adRefreshesLeft > 0) --record.adRefreshesLeft;
    // Both kinds of refresh restart the period from now, so a forced one also postpones the next
    // timed one.
    record.refreshDateTime = now;
    record.isRefreshedByForce = !dueByTime;
    record.wasLocationVisited = false;
    Savings().SetRefreshingLocationSavedInfo(locationType, record);
    return true;
}

}  // namespace WorldMap
