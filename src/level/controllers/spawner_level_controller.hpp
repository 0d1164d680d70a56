#pragma once
// SpawnerLevelController: starts its wave spawner when one of its spawn
// reason lists is met, keeps the units the spawner made, and keeps the
// running wave in "siege_horde_1" so a wave cut short by leaving the level
// resumes where it stopped.
//
// On its first frame it initialises every reason, follows their changes and
// starts the spawner when IsCanSpawn holds: at once, or when a change
// makes it hold. StartSpawn forgets the last wave's units and starts the spawner
// with the saved wave; a start while the spawner spawns is ignored (a
// second list met would double the wave).
//
// The saved wave holds one record per spawned unit (its entry's index, its
// health, its place, its death). A restored unit gets the health of the
// record of its index (found by enemyIndex, wherever it lies in the list);
// a new unit appends its record. Health changes, deaths and, every
// SAVE_POSITIONS_COOLDOWN seconds while units live, their places change the
// records in memory; the list is written once at the end of the frame
// (LateUpdate) in which it changed, and when the controller goes, through
// a reused text buffer (a write allocates nothing once it has grown).
// When the last unit dies and the spawner has nothing left to spawn (or
// the spawner ends with no unit alive), the saved wave is cleared and
// OnLastObjectInWaveDie is raised.
//
// An unreadable saved wave reads as none (one error line): the wave starts
// fresh.
#include <boost/describe/class.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/base_level_controller.hpp"
#include "level/model/horde_spawn_save_info.hpp"
#include "level/model/i_spawn_reason.hpp"
#include "level/presets/base_spawner.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
class HealthUnitComponent;
}  // namespace Units

namespace Level {

class SpawnerLevelController : public BaseLevelController {
public:
    static constexpr float SAVE_POSITIONS_COOLDOWN = 0.2f;

    Engine::Event<> OnLastObjectInWaveDie;

    std::string saveKey;
    std::vector<SpawnReasonsList> spawnReasons;
    Engine::Ref<BaseSpawner> spawner;

    void StartSpawn();
    bool IsSpawning() const;
    const std::vector<Engine::Ref<Units::BaseObject>>& SpawnedEnemies() const { return spawnedEnemies; }
    BaseSpawner* ObjectsSpawner() const { return spawner.Get(); }
    // The saved wave as the controller holds it (written at the frame's end).
    const std::vector<HordeSpawnSaveInfo>& SavedWave() const { return savedWave_; }
    // How many times the saved wave was written.
    int WriteCount() const { return writeCount_; }

    BOOST_DESCRIBE_CLASS(SpawnerLevelController, (BaseLevelController), (saveKey, spawnReasons, spawner), (), ())

    void Update() override;
    void LateUpdate() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckReasons();
    void Reason_OnValidChange(bool isValid);
    void Spawner_OnSpawn(Units::BaseObject* unit, int index, bool isLoaded);
    void Spawner_OnSpawnEnd();
    void Unit_OnHealthChanged(Units::HealthUnitComponent* health);
    void Unit_OnKilled(Units::BaseObject* killed, Units::BaseObject* killer);
    void SavePositions();
    void SubscribeSpawner();
    void UnsubscribeSpawner();
    void Unsubscribe(Units::BaseObject* unit);
    HordeSpawnSaveInfo* RecordOf(int index);
    void WaveOver();
    void Write();

    std::vector<Engine::Ref<Units::BaseObject>> spawnedEnemies;
    std::unordered_map<const Units::BaseObject*, int> indexes;
    std::vector<HordeSpawnSaveInfo> savedWave_;
    // The text of the last write, reused by the next.
    std::string writeBuffer_;
    float savePositionCooldown_ = SAVE_POSITIONS_COOLDOWN;
    bool started_ = false;
    bool dirty_ = false;
    bool spawnerSubscribed_ = false;
    int writeCount_ = 0;
};

}  // namespace Level
