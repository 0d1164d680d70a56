#pragma once
// LootObjectSpawnSettings: one random looting box while it is placed: its
// spawn point index, its new save key, its template id and the items drawn
// for it.
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"

namespace LevelObjects {

struct LootObjectSpawnSettings {
    int selectedSpawnPointIndex = 0;
    std::string generatedSaveKey;
    std::string lootingObjectTemplateId;
    std::vector<Inventory::ItemData> items;
};

}  // namespace LevelObjects
