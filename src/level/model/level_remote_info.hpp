#pragma once
// LevelRemoteInfo: one level's remote settings ("levels_difficulty"): the
// level-wide multipliers and flags and, per kind of placed object, the
// per-object overrides. This declares the fields the remote configuration
// tools read; the other object lists come with the level objects.
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/enemy_preset_remote_info.hpp"
#include "level/model/looting_object_remote_info.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace Level {

struct LevelRemoteInfo {
    LevelLink levelLink;
    float zombieHealthMultiplier = 1.0f;
    float zombieDamageMultiplier = 1.0f;
    bool shouldDisableFirstAidForReward = false;
    std::vector<LootingObjectRemoteInfo> lootingObjectsRemoteInfos;
    std::vector<EnemyPresetRemoteInfo> enemyPresetRemoteInfos;
};
BOOST_DESCRIBE_STRUCT(LevelRemoteInfo, (),
                      (levelLink, zombieHealthMultiplier, zombieDamageMultiplier, shouldDisableFirstAidForReward,
                       lootingObjectsRemoteInfos, enemyPresetRemoteInfos))

}  // namespace Level
