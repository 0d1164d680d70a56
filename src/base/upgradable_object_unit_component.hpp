#pragma once
// The base's objects that a level lists, in their least forms: they record
// what the level asks of them until the base builds them.
//
// UpgradableObjectUnitComponent: an upgradable building or building part
// placed in a level, with its save key and the items of its upgrade steps.
// SetLevelKey stores the key of its level; SetDefaultItemsToUpgradeBuilding
// replaces the upgrade items with a copy of the given list.
// ShowBuildingWindowTrigger (the trigger that opens the building window) and
// CustomBuildingPopUpController (an in-world upgrade popup) are only listed.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/items/items_list.hpp"
#include "level/model/i_upgradable_level_object.hpp"
#include "platform/object/behaviour.hpp"

namespace Base {

class UpgradableObjectUnitComponent : public Engine::Behaviour, public Level::IUpgradableLevelObject {
public:
    std::string saveKey;
    std::vector<ItemsToUpgradeBuilding> itemsToUpgradeBuilding;

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    void SetLevelKey(const std::string& key) override { levelKey = key; }
    void SetDefaultItemsToUpgradeBuilding(const std::vector<ItemsToUpgradeBuilding>& items) override {
        itemsToUpgradeBuilding = items;
        ++defaultItemsSetCount;
    }
    const std::vector<ItemsToUpgradeBuilding>& DefaultItemsToUpgradeBuilding() const override {
        return itemsToUpgradeBuilding;
    }

    const std::string& LevelKey() const { return levelKey; }
    // How often the default items were replaced.
    int DefaultItemsSetCount() const { return defaultItemsSetCount; }

    BOOST_DESCRIBE_CLASS(UpgradableObjectUnitComponent, (), (saveKey, itemsToUpgradeBuilding), (), ())

private:
    std::string levelKey;
    int defaultItemsSetCount = 0;
};

class ShowBuildingWindowTrigger : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(ShowBuildingWindowTrigger, (), (), (), ())
};

class CustomBuildingPopUpController : public Engine::Behaviour {
public:
    BOOST_DESCRIBE_CLASS(CustomBuildingPopUpController, (), (), (), ())
};

}  // namespace Base
