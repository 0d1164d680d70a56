#pragma once
// HordeSpawnSaveInfo: one spawned unit of the level's horde wave
// ("siege_horde_1"); record i belongs to spawn entry i.
#include <boost/describe/class.hpp>

#include "core/optimisation/global_transform_info.hpp"

namespace Level {

struct HordeSpawnSaveInfo {
    int enemyIndex = 0;
    bool isKilled = false;
    // The unit's current health.
    float health = 0.0f;
    Optimisation::GlobalTransformInfo transformInfo;
};
BOOST_DESCRIBE_STRUCT(HordeSpawnSaveInfo, (), (enemyIndex, isKilled, health, transformInfo))

}  // namespace Level
