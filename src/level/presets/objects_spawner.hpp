#pragma once
// ObjectsSpawner: creates units in timed waves at places its position
// getter draws.
//
// StartSpawn(saved wave) builds the working copy of the authored waves:
// every entry becomes one entry per unit (spawnCount 1), numbered by
// `index` from 0 across entries and waves in authored order. Entries with a
// saved record (the first record whose enemyIndex is the entry's index)
// leave the copy; a living one's unit is created at once, before any delay,
// at the record's position and rotation, as restored. Waves left empty are
// dropped. Then the waves run in order: each draws a new point of the
// getter, waits its start delay, then schedules its entries, each its drawn
// delay after the one before; the next wave starts when the last entry's
// last unit has spawned. After the last wave IsSpawning turns false and
// OnSpawnEnd is raised (also at once when nothing is left).
//
// A unit is a new copy of the entry's template (not from the pool) at a
// drawn place, its runtime components made, initialised and told it
// spawned with its UI shown, then reported by OnSpawn. A getter without a
// point to give places it at the spawner's own position, with one error
// line per start; an entry without a template logs an error and spawns
// nothing (its wave goes on).
//
// Every wait is a delayed call in scaled time owned by the spawner: a new
// StartSpawn, and the spawner's destruction, end them. OnSpawn and
// OnSpawnEnd handlers may destroy the spawner.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/i_position_getter.hpp"
#include "level/model/wave_info.hpp"
#include "level/presets/base_spawner.hpp"
#include "platform/util/life_handle.hpp"

namespace Level {

class ObjectsSpawner : public BaseSpawner {
public:
    using IPositionGetter = LevelCore::Controllers::ObjectsSpawner::PositionGetters::IPositionGetter;

    std::shared_ptr<IPositionGetter> positionGetter;
    std::vector<WaveInfo> spawnerInfos;

    bool IsSpawning() const override { return isSpawning; }
    void StartSpawn(const std::vector<HordeSpawnSaveInfo>& savedWave) override;
    int GetSpawnCount() const override;

    // The working copy and the wave being spawned.
    const std::vector<WaveInfo>& CurrentSpawnerInfos() const { return currentSpawnerInfos; }
    int CurrentWave() const { return currentWave; }

    // A negative delay range names its wave and entry (and the template).
    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(ObjectsSpawner, (BaseSpawner), (positionGetter, spawnerInfos), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnWave(std::size_t wave);
    void RunWave(std::size_t wave);
    void SpawnEntry(std::size_t wave, std::size_t entry);
    // False when the spawner died in the unit's report.
    bool SpawnOne(const SpawnObjectInfo& info, const HordeSpawnSaveInfo* restored);
    template <class F>
    void After(float delay, F&& call);

    std::vector<WaveInfo> currentSpawnerInfos;
    int currentWave = 0;
    bool isSpawning = false;
    bool pointErrorLogged_ = false;
    bool getterInitialized_ = false;
    Engine::LifeSlot<ObjectsSpawner> lifeSlot_;
};

}  // namespace Level
