#pragma once
// LootingObjectOpeningsSaveData: the open counts of one looting object of a
// level, by its save key.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "level_objects/model/vocabulary/loot_object_by_open_count.hpp"

namespace Level {

struct LootingObjectOpeningsSaveData {
    std::string lootKey;
    std::vector<LevelObjects::LootObjectByOpenCount> openedCount;
};
BOOST_DESCRIBE_STRUCT(LootingObjectOpeningsSaveData, (), (lootKey, openedCount))

}  // namespace Level
