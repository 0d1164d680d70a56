#pragma once
// BaseSpawner: a scene component that creates units. OnSpawn(unit, index,
// isLoaded) tells each unit created (isLoaded: restored from the saved
// wave); OnSpawnEnd tells the end of its spawning. StartSpawn is given the
// saved wave (the records of "siege_horde_1", possibly none).
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/horde_spawn_save_info.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

class BaseSpawner : public Engine::Behaviour {
public:
    Engine::Event<Units::BaseObject*, int, bool> OnSpawn;
    Engine::Event<> OnSpawnEnd;

    virtual bool IsSpawning() const = 0;
    virtual void StartSpawn(const std::vector<HordeSpawnSaveInfo>& savedWave) = 0;
    virtual int GetSpawnCount() const = 0;

    BOOST_DESCRIBE_CLASS(BaseSpawner, (), (), (), ())
};

}  // namespace Level
