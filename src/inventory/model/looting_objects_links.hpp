#pragma once
// LootingObjectsLinks: a level and the save keys of looting objects in it.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "level/model/vocabulary/level_link.hpp"

namespace Inventory {

struct LootingObjectsLinks {
    Level::LevelLink levelLink;
    std::vector<std::string> lootObjectLinks;
};
BOOST_DESCRIBE_STRUCT(LootingObjectsLinks, (), (levelLink, lootObjectLinks))

}  // namespace Inventory
