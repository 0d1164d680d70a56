#pragma once
// EnemySkinIndex: an enemy's skin by its index in the enemy skins settings
// (below 0: the template's own skin); EnemySkinsIndexList: the skins a
// spawn entry may choose from.
#include <boost/describe/class.hpp>
#include <vector>

namespace Units {

struct EnemySkinIndex {
    int index = -1;
};
BOOST_DESCRIBE_STRUCT(EnemySkinIndex, (), (index))

struct EnemySkinsIndexList {
    std::vector<EnemySkinIndex> enemySkinIndices;
};
BOOST_DESCRIBE_STRUCT(EnemySkinsIndexList, (), (enemySkinIndices))

}  // namespace Units
