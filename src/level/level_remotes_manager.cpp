/*
 * Parses the remote level settings, passes their values through range checks and indexes them by
 * level key. The first lookup runs Initialize, and later ones read the cached state until Dispose
 * or a static reset empties it. LevelData computes its item sets from that lookup and keeps its
 * own cache of them, which AllLevelsSettings copies out as lists.
 */
#include "level/model/level_remotes_manager.hpp"

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/settings/remote_range.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_remote_infos.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Level {
namespace {

struct RemotesState {
    // None until the first lookup; an unreadable text leaves an empty
    // record, so it is not parsed again before Dispose.
    std::optional<LevelRemoteInfos> infos;
    // Points at elements of infos, so that list must not grow or be replaced while this index is
    // in use.
    std::map<std::string, const LevelRemoteInfo*> byKey;
};

RemotesState& State() {
    static RemotesState state;
    // A static initializer runs once, so the reset is registered a single time however often State
    // is called.
    static const bool registered = Engine::StaticReset::Register([] { state = RemotesState{}; });
    (void)registered;
    return state;
}

}  // namespace

void LevelRemotesManager::Initialize() {
    RemotesState& s = State();
    // Clears the index together with the records it points at, so calling Initialize again leaves
    // no stale pointers in the map.
    s = RemotesState{};
    s.infos = Persistence::FyrnJson::GetFromJson(Persistence::AbTestController::LevelsRemoteInfoJson(),
                                                 LevelRemoteInfos{}, true);
    // Taken by non-const reference: the checked values are written back into the cached records,
    // and the map stores the addresses of those same records.
    for (LevelRemoteInfo& info : s.infos->infos) {
        const std::string& key = info.levelLink.levelKey;
        if (key.empty()) {
            Engine::Log::Error("LevelRemotesManager: a levels_difficulty record has no level key; it is left out");
            continue;
        }
        const std::string where = "\"levels_difficulty\" of " + Engine::Log::Printable(key) + " ";
        // Health has a lower bound of its own, MIN_HEALTH_MULTIPLIER, while damage below may go
        // down to 0.
        info.zombieHealthMultiplier =
            Core::RemoteRange::Checked(info.zombieHealthMultiplier, LevelRemoteInfo::MIN_HEALTH_MULTIPLIER,
                                       LevelRemoteInfo::MAX_MULTIPLIER, 1.0f, where + "zombieHealthMultiplier");
        info.zombieDamageMultiplier = Core::RemoteRange::Checked(
            info.zombieDamageMultiplier, 0.0f, LevelRemoteInfo::MAX_MULTIPLIER, 1.0f, where + "zombieDamageMultiplier");
        for (EnemyPresetRemoteInfo& preset : info.enemyPresetRemoteInfos)
            Units::KeepRemoteRanges(preset.overridingData,
                                    where + "overridingData of " + Engine::Log::Printable(preset.id));
        if (!s.byKey.emplace(key, &info).second)
            Engine::Log::Error("LevelRemotesManager: the level " + Engine::Log::Printable(key) +
                               " has two levels_difficulty records; the first is kept");
    }
}

void LevelRemotesManager::Dispose() { State() = RemotesState{}; }

// Null means that no record was indexed for the level. Other results stay valid until the next
// Initialize, Dispose or static reset, so don't hold on to them for longer.
const LevelRemoteInfo* LevelRemotesManager::GetLevelRemoteInfo(const std::string& levelKey) {
    if (!State().infos) Initialize();
    const RemotesState& s = State();
    auto it = s.byKey.find(levelKey);
    return it != s.byKey.end() ? it->second : nullptr;
}

const std::set<std::string>& LevelData::ItemsDropChancesIncludeRemoteSettings(bool shouldGetLootingObjectItems) {
    // Slot 1 holds the set that is asked for with looting object items, slot 0 the one without, so
    // neither request can receive the other's result.
    std::optional<std::set<std::string>>& cached = itemsDropChances[shouldGetLootingObjectItems ? 1 : 0];
    if (!cached)
        cached = ItemsDropChances(LevelRemotesManager::GetLevelRemoteInfo(levelKey), shouldGetLootingObjectItems);
    return *cached;
}

std::vector<std::string> AllLevelsSettings::GetLevelItems(const std::string& levelKey,
                                                          bool shouldGetLootingObjectItems) {
    LevelData* info = Find(levelKey, true);
    if (info == nullptr) return {};
    const std::set<std::string>& set = info->ItemsDropChancesIncludeRemoteSettings(shouldGetLootingObjectItems);
    // Copying from a set gives the items in sorted order without duplicates.
    return std::vector<std::string>(set.begin(), set.end());
}

}  // namespace Level
