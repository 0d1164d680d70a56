#pragma once
// EnemyTypeKey: the serialisable unit key of an enemy kind, used by presets
// and remote records. Its template lookup and the old-to-new renaming come
// with the enemy presets.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct EnemyTypeKey {
    std::string unitKey;
};
BOOST_DESCRIBE_STRUCT(EnemyTypeKey, (), (unitKey))

}  // namespace Level
