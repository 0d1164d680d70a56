#pragma once
// UnitSpawnInfo: one entry of a delayed spawn queue, saved inside the siege's
// attack record. The enemy template is found again from enemyTypeLinkIndex;
// it is not saved.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "level/enemy_type_key.hpp"
#include "units/enemy_skin_index.hpp"

namespace Level {

struct UnitSpawnInfo {
    Units::EnemySkinIndex enemySkinIndex;
    // Seconds left before the unit spawns.
    float delay = 0.0f;
    bool isKilled = false;
    float healthFactor = 1.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    EnemyTypeKey enemyTypeLinkIndex;
    float damageMultiplier = 0.0f;
    float healthMultiplier = 0.0f;
};
BOOST_DESCRIBE_STRUCT(UnitSpawnInfo, (),
                      (enemySkinIndex, delay, isKilled, healthFactor, position, rotation, enemyTypeLinkIndex,
                       damageMultiplier, healthMultiplier))

}  // namespace Level
