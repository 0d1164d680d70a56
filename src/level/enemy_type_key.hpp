#pragma once
// EnemyTypeKey: the unit key of an enemy kind.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct EnemyTypeKey {
    std::string unitKey;
};
BOOST_DESCRIBE_STRUCT(EnemyTypeKey, (), (unitKey))

}  // namespace Level
