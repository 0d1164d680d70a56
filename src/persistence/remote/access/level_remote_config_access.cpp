// AbTestController's accessors of the remote records of the level runtime.
#include <map>

#include "level/model/ignore_level_overridings_remote_info.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "level/model/zombies_remote_config.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"
#include "platform/log/log.hpp"

namespace Persistence {

using namespace remote_detail;

auto AbTestController::IgnoreLevelOverridingsRemoteInfo() -> Shared<Level::IgnoreLevelOverridingsRemoteInfo> {
    return CachedOwn(Caches().ignoreLevelOverridingsRemoteInfo, Config().ignore_level_overridings_remote_info);
}

std::string AbTestController::LevelsRemoteInfoJson() { return Config().levels_difficulty; }

auto AbTestController::PlayerDifficultyInfo() -> Shared<Level::PlayerDifficultyInfo> {
    State& s = Caches();
    if (s.playerDifficultyInfo) return s.playerDifficultyInfo;
    auto info = Parse<Level::PlayerDifficultyInfo>(Config().player_difficulty_info, kEngine);
    // A curve without keys gives 0 at every joystick magnitude, which would
    // stop the player for good: it reads as the straight line instead.
    if (info->moveDirectionMagnitudeByJoystickMagnitude.keys.empty()) {
        Engine::Log::Error(
            "AbTestController: \"player_difficulty_info\" has a moveDirectionMagnitudeByJoystickMagnitude curve "
            "without keys; the straight line from (0, 0) to (1, 1) is used");
        info->moveDirectionMagnitudeByJoystickMagnitude =
            Level::PlayerDifficultyInfo{}.moveDirectionMagnitudeByJoystickMagnitude;
    }
    s.playerDifficultyInfo = info;
    return info;
}

auto AbTestController::ZombiesRemoteConfig() -> Shared<Level::ZombiesRemoteConfig> {
    return Cached(Caches().zombiesRemoteConfig, Config().zombies_remote_config, kEngine);
}

auto AbTestController::ZombieRemoteConfigByUnitKey() -> Shared<std::map<std::string, Level::ZombieRemoteInfo>> {
    State& s = Caches();
    if (s.zombieRemoteConfigByUnitKey) return s.zombieRemoteConfigByUnitKey;
    // Built completely before it is kept, so no partial map is ever cached.
    auto byUnitKey = std::make_shared<std::map<std::string, Level::ZombieRemoteInfo>>();
    for (const Level::ZombieRemoteInfo& info : ZombiesRemoteConfig()->zombiesRemoteInfos) {
        const std::string& unitKey = info.enemyTypeKey.unitKey;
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
