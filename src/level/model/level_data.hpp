#pragma once
// LevelData: one entry of the level catalogue: the resource path of the
// level's template, its display name and key, the former path of a level
// whose path was changed (old saves name levels by path), the items its
// placed looting objects and enemy presets can drop as authored, and its
// sub-level relation.
//
// ItemsDropChancesIncludeRemoteSettings: the item keys the level can drop,
// the authored drop lists changed by the level's remote entries (level
// looting objects only when asked): for a looting object the first remote
// entry of its id replaces it when active (its items then) and drops it
// when inactive; an enemy preset's remote entry sets whether it drops and
// what (the items of its loot override, none without one), or adds a
// preset. The set is kept per flag, so asking with and without looting
// objects gives each its own set. The remote entries are read on the first
// ask of each flag; the drop set is defined in the runtime, beside the
// remote lookup it reads.
#include <boost/describe/class.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "level/model/object_items_drop_data.hpp"
#include "level/model/sub_level_data.hpp"

namespace Level {

struct LevelRemoteInfo;

struct LevelData {
    std::string levelPath;
    std::string levelName;
    std::string levelKey;
    std::string oldLevelPath;
    bool isNewPathChanged = false;
    std::vector<ObjectItemsDropData> lootingObjectsDropData;
    std::vector<ObjectItemsDropData> enemyPresetsDropData;
    ::Level::SubLevelData subLevelData;

    const std::string& LevelKey() const { return levelKey; }

    const std::set<std::string>& ItemsDropChancesIncludeRemoteSettings(bool shouldGetLootingObjectItems);
    // The drop set over a given remote record (none: the level has none).
    std::set<std::string> ItemsDropChances(const LevelRemoteInfo* remoteInfo, bool shouldGetLootingObjectItems) const;

    // Not saved: the drop sets, enemy presets only [0] and with looting
    // objects [1].
    std::optional<std::set<std::string>> itemsDropChances[2];
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (levelPath, levelName, levelKey, oldLevelPath, isNewPathChanged, lootingObjectsDropData,
                       enemyPresetsDropData, subLevelData))

}  // namespace Level
