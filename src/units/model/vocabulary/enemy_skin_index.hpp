#pragma once
// EnemySkinIndex: an index into the enemy skins settings; below 0 means no
// skin choice.
#include <boost/describe/class.hpp>
#include <vector>

namespace Units {

struct SkinInfo;

struct EnemySkinIndex {
    int index = -1;

    // The skin of the enemy skins settings at this index, or none.
    const SkinInfo* GetSkin() const;
    EnemySkinIndex Clone() const { return EnemySkinIndex{index}; }
};
BOOST_DESCRIBE_STRUCT(EnemySkinIndex, (), (index))

// The skins a spawn entry may choose from.
struct EnemySkinsIndexList {
    std::vector<EnemySkinIndex> enemySkinIndices;
};
BOOST_DESCRIBE_STRUCT(EnemySkinsIndexList, (), (enemySkinIndices))

}  // namespace Units
