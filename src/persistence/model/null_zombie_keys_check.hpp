#pragma once
// CheckNullZombieKeys: an editor check of a game-configuration record: its
// "levels_difficulty" read as the level remote infos (package JSON, no
// default: an empty or unreadable text checks nothing), and for every level
// info, every enemy preset info whose enemy type key names no enemy logs
// the error "Level <level key> has null zombie key <preset id>".
//
// Whether a key names an enemy is the enemies configuration's answer; the
// caller hands it in.
#include <functional>

#include "level/model/vocabulary/enemy_type_key.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"

namespace Persistence {

using EnemyKeyResolver = std::function<bool(const Level::EnemyTypeKey&)>;

void CheckNullZombieKeys(const NuvoKit::NuvoKitGameConfig& config, const EnemyKeyResolver& namesAnEnemy);

}  // namespace Persistence
