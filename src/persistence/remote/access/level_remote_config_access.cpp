// AbTestController's accessors of the remote records of the level runtime.
#include <cmath>
#include <map>

#include "core/settings/remote_range.hpp"
#include "level/model/ignore_level_overridings_remote_info.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "level/model/zombies_remote_config.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"
#include "platform/log/log.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Persistence {

using namespace remote_detail;

auto AbTestController::IgnoreLevelOverridingsRemoteInfo() -> Shared<Level::IgnoreLevelOverridingsRemoteInfo> {
    return CachedOwn(Caches().ignoreLevelOverridingsRemoteInfo, Config().ignore_level_overridings_remote_info);
}

// The text goes out as configured, without parsing or range checks; both are left to the caller.
std::string AbTestController::LevelsRemoteInfoJson() { return Config().levels_difficulty; }

// Parses the record, replaces values that cannot be used, and only then fills the slot. Later
// calls return early, so the checks and their error lines do not run again while the slot is
// filled.
auto AbTestController::PlayerDifficultyInfo() -> Shared<Level::PlayerDifficultyInfo> {
    State& s = Caches();
    if (s.playerDifficultyInfo) return s.playerDifficultyInfo;
    auto info = Parse<Level::PlayerDifficultyInfo>(Config().player_difficulty_info, kEngine);
    // One default-constructed record supplies the fallback for both the health multiplier and the
    // curve.
    const Level::PlayerDifficultyInfo defaults;
    info->playerHealthMultiplier =
        Core::RemoteRange::Checked(info->playerHealthMultiplier, Level::PlayerDifficultyInfo::MIN_HEALTH_MULTIPLIER,
                                   Level::PlayerDifficultyInfo::MAX_MULTIPLIER, defaults.playerHealthMultiplier,
                                   "\"player_difficulty_info\" playerHealthMultiplier");
    // A curve without keys gives 0 at every joystick magnitude, which would
    // stop the player for good; one whose numbers are not finite, or whose
    // speed leaves 0 to 1, would send the player anywhere: the straight line
    // is used instead.
    Engine::AnimationCurve& curve = info->moveDirectionMagnitudeByJoystickMagnitude;
    // Only the first fault is kept, so a bad curve gives one error line. With key values 0.5, 1.2
    // and NaN, the second key sets the range fault and the third is not examined.
    const char* fault = curve.keys.empty() ? "has no keys" : nullptr;
    for (const Engine::Keyframe& key : curve.keys) {
        if (fault != nullptr) break;
        // Finiteness is tested first because NaN compares false against both bounds and would pass
        // the range test below.
        if (!std::isfinite(key.time) || !std::isfinite(key.value) || !std::isfinite(key.inTangent) ||
            !std::isfinite(key.outTangent))
            fault = "has a key that is not finite";
        else if (key.value < 0.0f || key.value > 1.0f)
            fault = "has a key whose speed lies outside 0 to 1";
    }
    if (fault != nullptr) {
        Engine::Log::Error(std::string("Remote configuration: \"player_difficulty_info\" "
                                       "moveDirectionMagnitudeByJoystickMagnitude ") +
                           fault + "; the straight line from (0, 0) to (1, 1) is used");
        // The error text above describes this default curve in words, so a new default needs a new
        // text.
        curve = defaults.moveDirectionMagnitudeByJoystickMagnitude;
    }
    Units::KeepRemoteRanges(info->overrideInfos, "\"player_difficulty_info\" overrideInfos");
    s.playerDifficultyInfo = info;
    return info;
}

auto AbTestController::ZombiesRemoteConfig() -> Shared<Level::ZombiesRemoteConfig> {
    State& s = Caches();
    if (s.zombiesRemoteConfig) return s.zombiesRemoteConfig;
    auto config = Parse<Level::ZombiesRemoteConfig>(Config().zombies_remote_config, kEngine);
    // The entries are taken by reference because the cached record itself must hold the result; a
    // loop over copies would lose it.
    for (Level::ZombieRemoteInfo& info : config->zombiesRemoteInfos)
        Units::KeepRemoteRanges(info.overridingData, "\"zombies_remote_config\" overridingData of " +
                                                         Engine::Log::Printable(info.enemyTypeKey.unitKey));
    s.zombiesRemoteConfig = config;
    return config;
}

// An index over ZombiesRemoteConfig that holds copies of its entries, taken after their range
// step. The two slots are separate: emptying only the list's slot would leave this map with the
// old entries.
auto AbTestController::ZombieRemoteConfigByUnitKey() -> Shared<std::map<std::string, Level::ZombieRemoteInfo>> {
    State& s = Caches();
    if (s.zombieRemoteConfigByUnitKey) return s.zombieRemoteConfigByUnitKey;
    // Built completely before it is kept, so no partial map is ever cached.
    auto byUnitKey = std::make_shared<std::map<std::string, Level::ZombieRemoteInfo>>();
    // The temporary pointer may be gone before the loop body runs, but the slot in State still
    // owns the record and keeps the list alive.
    for (const Level::ZombieRemoteInfo& info : ZombiesRemoteConfig()->zombiesRemoteInfos) {
        const std::string& unitKey = info.enemyTypeKey.unitKey;
        // An entry without a unit key cannot be looked up, so it is left out without an error
        // line; it remains in the list itself.
        if (unitKey.empty()) continue;
        // A unit key listed twice keeps its first entry.
        if (!byUnitKey->emplace(unitKey, info).second)
            Engine::Log::Error("AbTestController: the unit key " + Engine::Log::Printable(unitKey) +
                               " is listed twice in \"zombies_remote_config\"; the first entry stays");
    }
    s.zombieRemoteConfigByUnitKey = byUnitKey;
    return byUnitKey;
}

}  // namespace Persistence
