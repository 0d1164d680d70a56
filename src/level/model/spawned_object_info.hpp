#pragma once
// SpawnedObjectInfo: a unit the spawner created (object_spawner.hpp) and
// the queue entry it came from, which the spawner keeps up to date for the
// save. baseObjectTemplate stays empty.
#include "level/model/unit_spawn_info.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

struct SpawnedObjectInfo {
    Engine::Ref<Units::BaseObject> baseObjectTemplate;
    Engine::Ref<Units::BaseObject> baseObject;
    UnitSpawnInfo saveSpawnInfo;
};

}  // namespace Level
