#pragma once
// HordeAiBehaviourSetter: gives every enemy a horde spawns the level's
// horde AI states. Initialised, it follows the spawns of the level's
// HordeAttackLevelController when the remote siege settings enable the new
// hordes (SiegeHordeRemoteInfo.isNewHordesEnabled), else those of the
// level's SpawnerLevelController's spawner. A spawned unit with an
// AiBehaviourStatesUnitComponent gets a clone of each list of `states`, in
// order, and its behaviour starts again; other units are left alone.
#include <boost/describe/class.hpp>
#include <vector>

#include "behaviour/model/ai_states.hpp"
#include "level/base_level_controller.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

class BaseSpawner;
class HordeAttackLevelController;

class HordeAiBehaviourSetter : public BaseLevelController {
public:
    std::vector<::Behaviour::StatesList> states;

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    // Gives the unit the horde states (see above).
    void SetStates(Units::BaseObject* unit) const;

    BOOST_DESCRIBE_CLASS(HordeAiBehaviourSetter, (BaseLevelController), (states), (), ())

protected:
    void OnDestroy() override;

private:
    void Horde_OnSpawn(Units::BaseObject* unit);
    void Spawner_OnSpawn(Units::BaseObject* unit, int index, bool isLoaded);
    void Unsubscribe();

    Engine::Ref<HordeAttackLevelController> hordeController;
    Engine::Ref<BaseSpawner> spawner;
};

}  // namespace Level
