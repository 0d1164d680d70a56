#pragma once
// EnemyPreset: a placed preset that spawns one enemy of its template:
// CreateUnit, IsAlive and KillDebug, and the spawn of an OnStart preset
// when it starts.
//
// CreateUnit gives the preset's enemy when it has one; none when it may not
// spawn, has spawned once already or is inactive; otherwise it takes the
// enemy from the pool at the preset's pose, applies the skin (an index of 0
// or more), the overrides, makes the runtime components, respawns a pooled
// enemy that is already initialised or else initialises it, marks it as
// this preset's, spawns it with the preset's UI flag and sets its damage
// multiplier, save key and permanence.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/spawn_type.hpp"
#include "platform/object/object.hpp"
#include "units/enemy.hpp"
#include "units/model/vocabulary/enemy_skin_index.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/preset.hpp"

namespace Level {

class EnemyPreset : public Units::Preset {
public:
    SpawnType spawnType = SpawnType::AutoOcclusion;
    Engine::Ref<Units::Enemy> enemyTemplate;
    Units::EnemySkinIndex skinIndex;
    bool shouldShowUi = true;
    float damageMultiplier = 1;
    std::string saveKey;
    bool isPermanent = false;
    bool canSpawn = true;
    // Overriding data of the spawned enemy; polymorphic records are not
    // read from content yet, so they are set by code.
    std::vector<std::shared_ptr<Units::IOverridingData>> overridingData;

    // An OnStart preset spawns its enemy here; the other kinds wait.
    void Start() override;
    Units::Enemy* CreateUnit() override;
    // The preset's enemy exists and is alive.
    bool IsAlive() const override;
    // Kills the preset's enemy with that killer name, no killer and an
    // empty hit record; nothing without an enemy.
    void KillDebug(const std::string& killerName) override;

    Units::Enemy* SpawnedEnemy() const { return enemy.Get(); }
    bool HasSpawned() const { return hasSpawned; }

    BOOST_DESCRIBE_CLASS(EnemyPreset, (),
                         (spawnType, enemyTemplate, skinIndex, shouldShowUi, damageMultiplier, saveKey, isPermanent,
                          canSpawn),
                         (), ())

private:
    Engine::Ref<Units::Enemy> enemy;
    bool hasSpawned = false;
};

}  // namespace Level
