#pragma once
// UnitSpawnInfo: one entry of a delayed spawn queue (object_spawner.hpp),
// saved inside the siege's attack record in the engine's JSON form. The
// template reference is not saved: Template() is enemyTemplate when set,
// else the enemy template of enemyTypeLinkIndex (which is saved).
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "level/model/vocabulary/enemy_type_key.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/enemy_skin_index.hpp"

namespace Units {
class Enemy;
}

namespace Level {

struct UnitSpawnInfo {
    Engine::Ref<Units::Enemy> enemyTemplate;
    // None, or an index below 0, keeps the template's skin.
    Units::EnemySkinIndex enemySkinIndex;
    // Seconds left before the unit spawns.
    float delay = 0.0f;
    // The unit of this entry was killed: it is never spawned again.
    bool isKilled = false;
    // Share of the maximum health to start with.
    float healthFactor = 1.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    EnemyTypeKey enemyTypeLinkIndex;
    float damageMultiplier = 0.0f;
    // The default health coefficient of the unit's health component.
    float healthMultiplier = 0.0f;

    Units::Enemy* Template() const { return enemyTemplate ? enemyTemplate.Get() : enemyTypeLinkIndex.Enemy(); }
};
BOOST_DESCRIBE_STRUCT(UnitSpawnInfo, (),
                      (enemyTemplate, enemySkinIndex, delay, isKilled, healthFactor, position, rotation,
                       enemyTypeLinkIndex, damageMultiplier, healthMultiplier))

}  // namespace Level
