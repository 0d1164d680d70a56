#pragma once
// LootingObjectData: one looting box that a looting objects controller
// placed, as saved: its spawn point, the template it was made from and the
// save key it was given.
#include <boost/describe/class.hpp>
#include <string>

namespace LevelObjects {

struct LootingObjectData {
    int spawnPointIndex = 0;
    std::string lootObjectTemplateId;
    std::string generatedLootingObjectSaveKey;
};
BOOST_DESCRIBE_STRUCT(LootingObjectData, (), (spawnPointIndex, lootObjectTemplateId, generatedLootingObjectSaveKey))

}  // namespace LevelObjects
