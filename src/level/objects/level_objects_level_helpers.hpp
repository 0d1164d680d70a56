#pragma once
// The level-template tools: the remote entries of a level template's placed
// objects, exported from them and pasted back into them, for the authoring
// tools (the content tool's export and paste). Each takes a level, finds its
// LevelObjectsController among its level controllers and does nothing (an
// export gives none) when the level has none; the work itself is the
// template tool of the handler of that kind of object, over the
// controller's list of that kind:
// - EnemiesLevelHelper: the enemy presets (EnemyObjectsHelper);
// - FixableObjectsLevelHelper: the fixable objects (FixableObjectsHelper);
// - BotsLevelHelper: the bot presets (BotsObjectsHelper);
// - LevelObjectsLevelHelper: the level objects (LevelObjectsHelper);
// - LootingObjectsLevelHelper: the pre-placed looting objects
//   (LootingObjectsHelper);
// - UpgradableObjectsLevelHelper: the upgradable objects
//   (UpgradableObjectsHelper);
// - WeaponsLevelHelper: the weapon presets (WeaponObjectsHelper);
// - SurvivorsLevelHelper: the survivors (SurvivorsObjectsHelper);
// - TeleportPointsLevelHelper: the teleport points (TeleportPointsHelper);
// - NotesLevelHelper: the notes (NotesObjectsHelper);
// - BlackoutsLevelHelper: the blackout rooms (BlackoutObjectsHelper).
// The damage-over-time zones are found among the level's objects, with or
// without the controller (DamageOverTimeZonesHelper::GetRemoteInfos).
#include <optional>
#include <vector>

#include "combat/model/damage_over_time_zone_remote_info.hpp"
#include "level/model/level_remote_info.hpp"

namespace Level {

class Level;

struct EnemiesLevelHelper {
    static std::optional<std::vector<EnemyPresetRemoteInfo>> GetEnemyPresetRemoteInfos(Level& level);
    static void PasteRemotesForEnemyLooting(Level& level, const std::vector<EnemyPresetRemoteInfo>& infos);
};

struct FixableObjectsLevelHelper {
    static std::optional<std::vector<FixableObjectRemoteInfo>> GetRemotesForFixableObjects(Level& level);
    static void PasteRemotesForFixableObjects(Level& level, const std::vector<FixableObjectRemoteInfo>& infos);
};

struct BotsLevelHelper {
    static std::optional<std::vector<BotRemoteInfo>> GetBotsRemoteInfos(Level& level);
    static void PasteRemotesForBots(Level& level, const std::vector<BotRemoteInfo>& infos);
};

struct LevelObjectsLevelHelper {
    static std::optional<std::vector<LevelObjectsRemoteInfo>> GetRemoteInfos(Level& level);
    static void PasteRemoteInfos(Level& level, const std::vector<LevelObjectsRemoteInfo>& infos);
};

struct LootingObjectsLevelHelper {
    static std::optional<std::vector<LootingObjectRemoteInfo>> GetRemotesForLootingObjects(Level& level);
    static void PasteRemotesForLootingObjects(Level& level, const std::vector<LootingObjectRemoteInfo>& infos);
};

struct UpgradableObjectsLevelHelper {
    static std::optional<std::vector<UpgradableObjectRemoteInfo>> GetRemotesForUpgradableObjects(Level& level);
    static void PasteRemotesForUpgradableObjects(Level& level, const std::vector<UpgradableObjectRemoteInfo>& infos);
};

struct WeaponsLevelHelper {
    static std::optional<std::vector<WeaponRemoteInfo>> GetRemotesForWeaponObjects(Level& level);
    static void PasteRemotesForWeaponObjects(Level& level, const std::vector<WeaponRemoteInfo>& infos);
};

struct SurvivorsLevelHelper {
    static std::optional<std::vector<SurvivorRemoteInfo>> GetRemotesForSurvivors(Level& level);
    static void PasteRemotesForSurvivors(Level& level, const std::vector<SurvivorRemoteInfo>& infos);
};

struct TeleportPointsLevelHelper {
    static std::optional<std::vector<TeleportPointRemoteInfo>> GetRemotesForTeleportPoints(Level& level);
    static void PasteRemotesForTeleportPoints(Level& level, const std::vector<TeleportPointRemoteInfo>& infos);
};

struct NotesLevelHelper {
    static std::optional<std::vector<NoteObjectRemoteInfo>> GetRemotesForNotes(Level& level);
    static void PasteRemotesForNotes(Level& level, const std::vector<NoteObjectRemoteInfo>& infos);
};

struct BlackoutsLevelHelper {
    static std::optional<std::vector<BlackoutRemoteInfo>> GetRemotesForBlackouts(Level& level);
    static void PasteRemotesForBlackouts(Level& level, const std::vector<BlackoutRemoteInfo>& infos);
};

// The level's record as the tools export it: its key, the multipliers at 1
// and no flag, and every kind's entries (an empty list where the level has
// none of that kind, or no objects controller).
LevelRemoteInfo ExportLevelRemoteInfo(Level& level);
// Pastes every kind's entries of `info` into the level's objects.
void PasteLevelRemoteInfo(Level& level, const LevelRemoteInfo& info);

}  // namespace Level
