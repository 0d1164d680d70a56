#pragma once
// IUpgradableLevelObject: what the level asks of an upgradable object placed
// in it (the base's UpgradableObjectUnitComponent, which stands above the
// level): its save key, the link to its level, and its default upgrade
// items, which the level's remote settings may replace.
#include <string>
#include <vector>

#include "base/model/items/items_list.hpp"
#include "level/model/level_save_object.hpp"

namespace Level {

class IUpgradableLevelObject : public ISaveKeyObject {
public:
    // Stores the key of the level that holds the object.
    virtual void SetLevelKey(const std::string& levelKey) = 0;
    // Replaces the upgrade items with a copy of the given list.
    virtual void SetDefaultItemsToUpgradeBuilding(const std::vector<Base::ItemsToUpgradeBuilding>& items) = 0;
    // The upgrade items as they stand (the authoring export reads them).
    virtual const std::vector<Base::ItemsToUpgradeBuilding>& DefaultItemsToUpgradeBuilding() const = 0;
};

}  // namespace Level
