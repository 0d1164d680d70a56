#pragma once
// LootingObjectsController: places neededLootBoxCount random looting boxes
// of a level at distinct points of lootingObjectSpawnPoints, each made from
// a template id of lootingObjectsTemplateIds drawn uniformly and looked up
// in the LootingObjectsLinks catalogue, and restores the same boxes from
// its level record (the points, templates and save keys it placed).
//
// TryInitialize(idGenerator), once (not after a restore or a placing):
// with fewer spawn points than boxes ("NeededLootBoxCount is bigger than
// LootingObjectSpawnPoints count") or a count of 0 or less
// ("NeededLootBoxCount is less or equal 0") it logs and places nothing.
// Otherwise each box gets a free point drawn uniformly, the items of
// lootingObjectsSettings each taken by its chance (an entry without an
// item key logs "Item key is null or empty"), the next id of the generator
// as its save key and a template id; each mandatory item then goes to a box
// drawn uniformly. A box is made under its spawn point, named
// "FromController - <template name>", with its save key and the drawn items
// on top of its template's contents; a box that cannot be made (an index
// out of range, a template the catalogue lacks) is logged and not
// recorded. SpawnedLootingObjectsData then lists the boxes made, and
// OnLootingObjectsSpawned is raised; TryInitialize returns whether it
// placed boxes.
//
// SetupSavedData: a record with a box list replaces the boxes by the
// record's (a box that cannot be made stays in the record); any record
// leaves the controller initialised.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "level/model/level_save_object.hpp"
#include "level/model/looting_objects_controller_saved_data.hpp"
#include "level_objects/model/loot_object_spawn_settings.hpp"
#include "level_objects/model/looting_objects_settings.hpp"
#include "level_objects/model/vocabulary/looting_object_data.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/util/color.hpp"

namespace Core {
class ObjectsIdGenerator;
}

namespace LevelObjects {

class LootingObject;

class LootingObjectsController : public Engine::Behaviour,
                                 public Level::ILevelSaveObject<Level::LootingObjectsControllerSavedData> {
public:
    static constexpr const char* LOOTING_OBJECTS_LINKS_SETTINGS_ASSET_PATH = "settings/LootingObjectsLinks";
    static constexpr const char* SPAWNED_NAME_PREFIX = "FromController - ";

    // Authored.
    std::string saveKey;
    Engine::Color gizmosColor = Engine::Color::red();
    std::vector<Engine::Ref<Engine::Transform>> lootingObjectSpawnPoints;
    int neededLootBoxCount = 1;
    std::vector<std::string> lootingObjectsTemplateIds;
    std::vector<LootingObjectsSettings> lootingObjectsSettings;
    std::vector<Inventory::ItemData> mandatoryItems;

    Engine::Event<LootingObjectsController&, const std::vector<LootingObject*>&> OnLootingObjectsSpawned;

    // Level::ILevelSaveObject.
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    Level::SavedObjectType SavedObjectType() const override { return Level::SavedObjectType::LootingObjectsController; }
    std::shared_ptr<Level::LootingObjectsControllerSavedData> GetDefaultData() const override;
    void SetupSavedData(const Level::LootingObjectsControllerSavedData* record, Level::LevelSaver* levelSaver) override;

    bool TryInitialize(Core::ObjectsIdGenerator& idGenerator);
    bool IsInitialized() const { return isInitialized_; }
    const std::vector<LootingObjectData>& SpawnedLootingObjectsData() const { return spawnedLootingObjectsData_; }
    void SetSpawnedLootingObjectsData(std::vector<LootingObjectData> data) {
        spawnedLootingObjectsData_ = std::move(data);
    }
    // The boxes made and still alive.
    std::vector<LootingObject*> SpawnedLootingObjects() const;
    // Item key -> the highest chance of its entries; a mandatory item's key 1.
    std::map<std::string, float> GetObjectChances() const;
    // Every template id of the catalogue.
    static std::vector<std::string> GetLootingObjectsTemplateIds();

    BOOST_DESCRIBE_CLASS(LootingObjectsController, (),
                         (saveKey, gizmosColor, lootingObjectSpawnPoints, neededLootBoxCount, lootingObjectsTemplateIds,
                          lootingObjectsSettings, mandatoryItems),
                         (), ())

private:
    std::vector<Inventory::ItemData> DrawItems() const;
    LootingObject* CreateBox(const std::string& templateId, int spawnPointIndex, const std::string& key,
                             const std::vector<Inventory::ItemData>& items);
    void RaiseSpawned();

    std::vector<Engine::Ref<LootingObject>> spawnedLootingObjects_;
    std::vector<LootingObjectData> spawnedLootingObjectsData_;
    bool isInitialized_ = false;
};

}  // namespace LevelObjects
