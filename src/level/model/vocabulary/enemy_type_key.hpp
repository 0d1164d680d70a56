#pragma once
// EnemyTypeKey: the unit key of an enemy kind. Enemy() is the enemy
// template of that key in the enemies catalogue (enemies_catalogue.hpp), or
// none.
#include <boost/describe/class.hpp>
#include <string>

namespace Units {
class Enemy;
}

namespace Level {

struct EnemyTypeKey {
    std::string unitKey;

    Units::Enemy* Enemy() const;
};
BOOST_DESCRIBE_STRUCT(EnemyTypeKey, (), (unitKey))

}  // namespace Level
