#pragma once
// LevelRemoteInfo: one level's remote settings ("levels_difficulty"): the
// level-wide multipliers and flags and, per kind of placed object, the
// per-object overrides, each matched by the object's save key (the first
// entry whose id equals it). An object without an entry stays as authored.
// Read by LevelRemotesManager within ranges, outside which the default (1)
// is used with one error line: zombieHealthMultiplier MIN_HEALTH_MULTIPLIER
// to MAX_MULTIPLIER (0.01 to 100), zombieDamageMultiplier 0 to
// MAX_MULTIPLIER; the enemy presets' and bots' overriding data as their
// types state.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/model/damage_over_time_zone_remote_info.hpp"
#include "level/model/bot_remote_info.hpp"
#include "level/model/enemy_preset_remote_info.hpp"
#include "level/model/fixable_object_remote_info.hpp"
#include "level/model/looting_object_remote_info.hpp"
#include "level/model/switchable_object_remote_infos.hpp"
#include "level/model/upgradable_object_remote_info.hpp"
#include "level/model/vocabulary/level_link.hpp"
#include "level/model/weapon_remote_info.hpp"

namespace Level {

struct LevelRemoteInfo {
    static constexpr float MIN_HEALTH_MULTIPLIER = 0.01f;
    static constexpr float MAX_MULTIPLIER = 100.0f;

    LevelLink levelLink;
    float zombieHealthMultiplier = 1.0f;
    float zombieDamageMultiplier = 1.0f;
    bool shouldDisableFirstAidForReward = false;
    std::vector<LootingObjectRemoteInfo> lootingObjectsRemoteInfos;
    std::vector<WeaponRemoteInfo> weaponsRemoteInfos;
    std::vector<EnemyPresetRemoteInfo> enemyPresetRemoteInfos;
    std::vector<FixableObjectRemoteInfo> fixableObjectsRemoteInfos;
    std::vector<UpgradableObjectRemoteInfo> upgradableObjectsRemoteInfos;
    std::vector<TeleportPointRemoteInfo> teleportPointRemoteInfos;
    std::vector<NoteObjectRemoteInfo> noteObjectRemoteInfos;
    std::vector<BlackoutRemoteInfo> blackoutRemoteInfos;
    std::vector<SurvivorRemoteInfo> survivorsRemoteInfos;
    std::vector<BotRemoteInfo> botsRemoteInfos;
    std::vector<LevelObjectsRemoteInfo> levelObjectsRemoteInfos;
    std::vector<Combat::DamageOverTimeZoneRemoteInfo> damageOverTimeZoneInfos;
};
BOOST_DESCRIBE_STRUCT(LevelRemoteInfo, (),
                      (levelLink, zombieHealthMultiplier, zombieDamageMultiplier, shouldDisableFirstAidForReward,
                       lootingObjectsRemoteInfos, weaponsRemoteInfos, enemyPresetRemoteInfos, fixableObjectsRemoteInfos,
                       upgradableObjectsRemoteInfos, teleportPointRemoteInfos, noteObjectRemoteInfos,
                       blackoutRemoteInfos, survivorsRemoteInfos, botsRemoteInfos, levelObjectsRemoteInfos,
                       damageOverTimeZoneInfos))

}  // namespace Level
