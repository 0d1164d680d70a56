#pragma once
// EnemyTypeKey: the serialisable unit key of an enemy kind, used by enemy
// presets and remote records. Its lookup of the enemy template comes with
// the enemies configuration.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct EnemyTypeKey {
    std::string unitKey;
};
BOOST_DESCRIBE_STRUCT(EnemyTypeKey, (), (unitKey))

}  // namespace Level
