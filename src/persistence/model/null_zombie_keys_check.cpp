/*
 * Reads the level infos out of the configuration's JSON text and runs each enemy preset's type key
 * through the caller's resolver, logging one error per key it rejects. Nothing is returned or
 * changed; the log is the only result.
 */
#include "persistence/model/null_zombie_keys_check.hpp"

#include <optional>

#include "core/logging/custom_debug.hpp"
#include "level/model/level_remote_infos.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/log/log.hpp"

namespace Persistence {

void CheckNullZombieKeys(const NuvoKit::NuvoKitGameConfig& config, const EnemyKeyResolver& namesAnEnemy) {
    std::optional<Level::LevelRemoteInfos> infos =
        FyrnJson::GetFromJson<std::optional<Level::LevelRemoteInfos>>(config.levels_difficulty, std::nullopt, false);
    // Having no default tells unreadable text apart from a record with no levels.
    if (!infos) return;
    // An empty resolver counts as rejecting, so every preset is then reported.
    for (const Level::LevelRemoteInfo& level : infos->infos)
        for (const Level::EnemyPresetRemoteInfo& preset : level.enemyPresetRemoteInfos)
            if (!namesAnEnemy || !namesAnEnemy(preset.enemyType))
                FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                    "Level " + Engine::Log::Printable(level.levelLink.levelKey) + " has null zombie key " +
                    Engine::Log::Printable(preset.id));
}

}  // namespace Persistence
