#pragma once
// EnemySkinIndex: an index into the enemy skins settings; below 0 means no
// skin choice.
#include <boost/describe/class.hpp>
#include <vector>

namespace Units {

struct EnemySkinIndex {
    int index = -1;
};
BOOST_DESCRIBE_STRUCT(EnemySkinIndex, (), (index))

// The skins a spawn entry may choose from.
struct EnemySkinsIndexList {
    std::vector<EnemySkinIndex> enemySkinIndices;
};
BOOST_DESCRIBE_STRUCT(EnemySkinsIndexList, (), (enemySkinIndices))

}  // namespace Units
