#pragma once
// The authored waves of a wave spawner (level/presets/objects_spawner.hpp).
// SpawnObjectInfo: `spawnCount` units of `objectTemplate`, the first
// `delay` seconds after the wave's previous entry, each further one
// `delayBetweenEveryObjectSpawn` after the one before; `index` is not
// authored: the spawner numbers its working copy's units with it.
// WaveInfo: entries that start `delayToStartSpawn` seconds after the wave
// before it has spawned its last unit. CheckContent names the template of a
// negative delay range.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

struct SpawnObjectInfo {
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue delay;
    Engine::Ref<Units::BaseObject> objectTemplate;
    int spawnCount = 1;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue delayBetweenEveryObjectSpawn;
    int index = 0;

    SpawnObjectInfo Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(SpawnObjectInfo, (), (delay, objectTemplate, spawnCount, delayBetweenEveryObjectSpawn))

struct WaveInfo {
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue delayToStartSpawn;
    std::vector<SpawnObjectInfo> spawnerInfos;
};
BOOST_DESCRIBE_STRUCT(WaveInfo, (), (delayToStartSpawn, spawnerInfos))

}  // namespace Level
