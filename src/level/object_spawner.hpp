#pragma once
// ObjectSpawner: a timed queue of enemy spawns, for the horde attacks.
//
// Made over the caller's list of entries, which it works on in place (the
// list must outlive the spawner); StartSpawn joins the update loop (held
// by update locks), StopSpawn and Dispose leave it, and so does the
// destruction of the spawner.
//
// Every frame each entry's delay drops by the frame time, all together;
// entries at 0 or below spawn in queue order and leave the queue. An entry
// marked killed spawns nothing. Spawning an entry creates its template
// (UnitSpawnInfo::Template) at its position and rotation, applies its skin
// when its index is 0 or more, gives the health component the health
// coefficient and then the health factor, sets the damage multiplier,
// remembers the unit, builds its runtime components, initialises it with
// no preset, tells it that it spawned with its UI shown, and raises
// OnSpawn. An entry without a template logs one error and spawns nothing.
// Once the queue is empty the spawner leaves the update loop and raises
// OnSpawnEnd (leaving first, so a handler may start it again or destroy
// it). Handlers of either event may destroy the spawner.
//
// A killed unit marks its entry killed. GetSaveInfo brings the spawned
// units' entries up to date (delay 0, the unit's current position, rotation
// and health factor; a destroyed unit keeps what was last known) and
// returns the waiting entries, then the spawned ones in spawn order, killed
// ones included: a spawner made over that list recreates the living units
// at once where they stood and skips the dead.
#include <memory>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "level/model/spawned_object_info.hpp"
#include "level/model/unit_spawn_info.hpp"
#include "platform/events/event.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

class ObjectSpawner final : public Core::IUpdate {
public:
    Engine::Event<ObjectSpawner*> OnSpawnEnd;
    Engine::Event<Units::BaseObject*> OnSpawn;

    explicit ObjectSpawner(std::vector<UnitSpawnInfo>& unitSpawnInfos);
    ObjectSpawner(const ObjectSpawner&) = delete;
    ObjectSpawner& operator=(const ObjectSpawner&) = delete;
    ~ObjectSpawner() override;

    void StartSpawn();
    void StopSpawn();
    void Dispose();
    std::vector<UnitSpawnInfo> GetSaveInfo();

    const std::vector<SpawnedObjectInfo>& SpawnedObjects() const { return spawnedObjects; }
    bool IsRunning() const { return isRunning; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

private:
    // False once the spawner is destroyed: a handler may destroy it.
    using AliveFlag = std::shared_ptr<bool>;

    void Spawn(const UnitSpawnInfo& info);
    void OnUnitKilled(Units::BaseObject* killed, Units::BaseObject* killer);

    std::vector<UnitSpawnInfo>& unitSpawnInfos;
    std::vector<SpawnedObjectInfo> spawnedObjects;
    std::vector<std::size_t> removeIndexes;
    bool isRunning = false;
    AliveFlag alive = std::make_shared<bool>(true);
};

}  // namespace Level
