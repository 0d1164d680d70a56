#pragma once
// HordeAttackLevelController: runs a horde of the base's siege in the
// player-base level as a timed queue of enemy spawns (ObjectSpawner) and
// tells when all of it is dead.
//
// StartHorde(handler, loadInfo) stops a running horde and forgets its
// enemies (they stay in the scene), then builds the queue: a copy of the
// saved entries when loadInfo holds any (killed ones are skipped, living
// ones come back where they were), else from the handler's HordeInfo: with
// a running time t from 0, per wave t grows by a draw of its
// startWaveRandomDelay; per spawn info the getter draws a new point, then
// for each of spawnCount enemies an entry at the getter's next place with
// delay t, the info's multipliers, a random skin of its skin list (when it
// lists any), and t grows by a draw of delayToSpawnBetweenEnemies. A
// getter without a place leaves the entry at the origin, with one error
// line. Each spawned enemy is tracked (SpawnedEnemies) and reported by
// OnSpawn; OnAllKilled is raised once the queue has run out and no tracked
// enemy lives, and the spawner is then forgotten. StopHorde stops and
// disposes the spawner (its enemies stay tracked). The controller's
// destruction disposes the spawner and lets go of its enemies.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "base/model/horde_attack_save_info.hpp"
#include "level/base_level_controller.hpp"
#include "level/model/i_horde_handler.hpp"
#include "level/model/unit_spawn_info.hpp"
#include "level/object_spawner.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Base {
class HordeInfo;
}

namespace Units {
class BaseObject;
}

namespace Level {

class HordeAttackLevelController : public BaseLevelController {
public:
    Engine::Event<Units::BaseObject*> OnSpawn;
    Engine::Event<> OnAllKilled;

    void StartHorde(const IHordeHandler* hordeHandler, const Base::HordeAttackSaveInfo* loadInfo = nullptr);
    // The same from a horde description.
    void StartHorde(const Base::HordeInfo* hordeInfo, const Base::HordeAttackSaveInfo* loadInfo = nullptr);
    void StopHorde();
    bool IsSpawning() const;
    const std::vector<Engine::Ref<Units::BaseObject>>& SpawnedEnemies() const { return spawnedObjects; }
    // The queue to resume from; none without a spawner.
    std::optional<Base::HordeAttackSaveInfo> GetSaveInfo();
    // The queue built by the last start (the spawner works through it).
    const std::vector<UnitSpawnInfo>& Queue() const { return queue_; }

    BOOST_DESCRIBE_CLASS(HordeAttackLevelController, (BaseLevelController), (), (), ())

protected:
    void OnDestroy() override;

private:
    void BuildQueue(const Base::HordeInfo* hordeInfo, const Base::HordeAttackSaveInfo* saveInfo);
    void Spawner_OnSpawn(Units::BaseObject* enemy);
    void Spawner_OnSpawnEnd(ObjectSpawner* spawner);
    void Enemy_OnKilled(Units::BaseObject* killed, Units::BaseObject* killer);
    void ForgetSpawner();
    void ForgetEnemies();

    std::unique_ptr<ObjectSpawner> objectSpawner;
    std::vector<UnitSpawnInfo> queue_;
    std::vector<Engine::Ref<Units::BaseObject>> spawnedObjects;
};

}  // namespace Level
