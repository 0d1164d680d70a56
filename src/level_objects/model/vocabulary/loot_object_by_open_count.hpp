#pragma once
// LootObjectByOpenCount: how often one item of a random-loot object has been
// handed out; kept in the level's permanent save.
#include <boost/describe/class.hpp>
#include <string>

namespace LevelObjects {

struct LootObjectByOpenCount {
    std::string itemKey;
    int openCount = 0;
    // Never set by the game: a stored true restarts the count.
    bool shouldResetOpenedCount = false;
};
BOOST_DESCRIBE_STRUCT(LootObjectByOpenCount, (), (itemKey, openCount, shouldResetOpenedCount))

}  // namespace LevelObjects
