/*
 * Fills a level with random loot boxes, or rebuilds the boxes a saved record lists. Both paths
 * meet in CreateBox, which turns a template id, a spawn point index and a save key into a live
 * object and remembers it. Two lists are kept side by side: plain placement data, which goes into
 * the save, and references to the live boxes, which can die during play. The initialised flag
 * closes the random path once either path has run through, so a saved level must be restored
 * before random placing is tried.
 */
#include "level_objects/looting/looting_objects_controller.hpp"

#include <algorithm>

#include "core/ids/objects_id_generator.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/model/looting_objects_links.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/util/format.hpp"
#include "platform/util/random.hpp"

namespace LevelObjects {

// The record holds placements only. The items drawn for a box are not part of it.
std::shared_ptr<Level::LootingObjectsControllerSavedData> LootingObjectsController::GetDefaultData() const {
    return std::make_shared<Level::LootingObjectsControllerSavedData>(saveKey, spawnedLootingObjectsData_);
}

// Builds a new list on each call and leaves out destroyed boxes, so it can be shorter than the
// placement data and its indexes need not match.
std::vector<LootingObject*> LootingObjectsController::SpawnedLootingObjects() const {
    std::vector<LootingObject*> boxes;
    for (const Engine::Ref<LootingObject>& box : spawnedLootingObjects_)
        if (LootingObject* alive = box.Get()) boxes.push_back(alive);
    return boxes;
}

// Each entry is rolled on its own, so one call can return no items, several or all of them. With
// chances 1.0 and 0.25, the first item is always taken and the second joins it in about a quarter
// of the boxes.
std::vector<Inventory::ItemData> LootingObjectsController::DrawItems() const {
    std::vector<Inventory::ItemData> items;
    for (const LootingObjectsSettings& entry : lootingObjectsSettings) {
        if (entry.item.itemKey.empty()) {
            Engine::Log::Error("Item key is null or empty");
            continue;
        }
        if (Engine::Random::value() <= entry.chance) items.push_back(entry.item);
    }
    return items;
}

bool LootingObjectsController::TryInitialize(Core::ObjectsIdGenerator& idGenerator) {
    // Placement data counts as placed even without the flag, so data handed in through
    // SetSpawnedLootingObjectsData also blocks a random placing.
    if (isInitialized_ || !spawnedLootingObjectsData_.empty()) return false;
    const int pointsCount = static_cast<int>(lootingObjectSpawnPoints.size());
    // The two count errors return before the flag is set, so a later call can try again. They also
    // guarantee a free point for each draw and at least one box for the mandatory items.
    if (pointsCount < neededLootBoxCount) {
        Engine::Log::Error("NeededLootBoxCount is bigger than LootingObjectSpawnPoints count");
        return false;
    }
    if (neededLootBoxCount <= 0) {
        Engine::Log::Error("NeededLootBoxCount is less or equal 0");
        return false;
    }

    std::vector<int> freePoints;
    for (int i = 0; i < pointsCount; ++i) freePoints.push_back(i);
    spawnedLootingObjectsData_.clear();

    std::vector<LootObjectSpawnSettings> boxes;
    for (int i = 0; i < neededLootBoxCount; ++i) {
        LootObjectSpawnSettings box;
        // Drawing a position and erasing it keeps the points distinct. With points {0, 1, 2},
        // position 1 takes point 1 and leaves {0, 2}; position 1 again then takes point 2.
        const int position = Engine::Random::Range(0, static_cast<int>(freePoints.size()));
        box.selectedSpawnPointIndex = freePoints[static_cast<std::size_t>(position)];
        freePoints.erase(freePoints.begin() + position);
        box.items = DrawItems();
        box.generatedSaveKey = idGenerator.GetUniqId();
        if (!lootingObjectsTemplateIds.empty())
            box.lootingObjectTemplateId = lootingObjectsTemplateIds[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int>(lootingObjectsTemplateIds.size())))];
        boxes.push_back(std::move(box));
    }
    // Mandatory items are dealt while the boxes are still plain settings, because CreateBox takes
    // the complete item list. One box may receive several of them.
    for (const Inventory::ItemData& item : mandatoryItems)
        boxes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(boxes.size())))].items.push_back(item);

    for (const LootObjectSpawnSettings& box : boxes) {
        if (CreateBox(box.lootingObjectTemplateId, box.selectedSpawnPointIndex, box.generatedSaveKey, box.items) ==
            nullptr)
            continue;
        spawnedLootingObjectsData_.push_back(
            LootingObjectData{box.selectedSpawnPointIndex, box.lootingObjectTemplateId, box.generatedSaveKey});
    }
    // Set even when no box could be made, and before the event, so a handler that calls
    // TryInitialize again gets false.
    isInitialized_ = true;
    // Read before the event, so a handler that replaces the placement data does not change the
    // result.
    const bool placed = !spawnedLootingObjectsData_.empty();
    RaiseSpawned();
    return placed;
}

void LootingObjectsController::SetupSavedData(const Level::LootingObjectsControllerSavedData* record,
                                              Level::LevelSaver* /*levelSaver*/) {
    // A null record or an empty list skips the rebuild and raises no event, yet still ends in the
    // initialised state, which rules out a random placing afterwards.
    if (record != nullptr && !record->savedLootingObjectsList.empty()) {
        spawnedLootingObjectsData_ = record->savedLootingObjectsList;
        for (const Engine::Ref<LootingObject>& box : spawnedLootingObjects_)
            if (LootingObject* alive = box.Get()) Engine::Destroy(alive->gameObject());
        spawnedLootingObjects_.clear();
        // No items are passed, so a rebuilt box starts with its template's contents alone.
        for (const LootingObjectData& data : spawnedLootingObjectsData_)
            CreateBox(data.lootObjectTemplateId, data.spawnPointIndex, data.generatedLootingObjectSaveKey, {});
        isInitialized_ = true;
        RaiseSpawned();
        return;
    }
    isInitialized_ = true;
}

// Returns null after any failure. The point, catalogue and template are checked before anything is
// instantiated, so a failed check leaves no stray object in the level.
LootingObject* LootingObjectsController::CreateBox(const std::string& templateId, int spawnPointIndex,
                                                   const std::string& key,
                                                   const std::vector<Inventory::ItemData>& items) {
    const int pointsCount = static_cast<int>(lootingObjectSpawnPoints.size());
    if (spawnPointIndex < 0 || spawnPointIndex >= pointsCount) {
        Engine::Log::Error(Engine::Format("Spawn point index {0} is bigger than spawn points count {1}",
                                          spawnPointIndex, pointsCount));
        return nullptr;
    }
    Engine::Transform* point = lootingObjectSpawnPoints[static_cast<std::size_t>(spawnPointIndex)].Get();
    if (point == nullptr) {
        Engine::Log::Error(
            Engine::Format("Spawn point {0} of {1} is missing", spawnPointIndex, Engine::Log::Printable(saveKey)));
        return nullptr;
    }
    const LootingObjectsLinks* links = LootingObjectsLinks::Instance();
    Engine::GameObject* boxTemplate = nullptr;
    if (links == nullptr) {
        Engine::Log::Error("The looting objects catalogue is missing; no box for " +
                           Engine::Log::Printable(templateId));
        return nullptr;
    }
    if (!links->GetLootingObjectTemplateById(templateId, boxTemplate)) {
        Engine::Log::Error("No looting object template " + Engine::Log::Printable(templateId));
        return nullptr;
    }
    if (boxTemplate->GetComponent<LootingObject>() == nullptr) {
        Engine::Log::Error("The template " + Engine::Log::Printable(templateId) + " holds no looting object");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(boxTemplate, point);
    LootingObject* box = made != nullptr ? made->GetComponent<LootingObject>() : nullptr;
    if (box == nullptr) return nullptr;
    made->SetName(SPAWNED_NAME_PREFIX + boxTemplate->name());
    box->SetSaveKey(key);
    // The drawn items follow the template's own: two template entries and one drawn item give
    // three. This must precede the first use of the box's container, which is filled from
    // storedItems only once.
    if (!items.empty()) {
        std::vector<Inventory::ItemData> contents = box->storedItems;
        contents.insert(contents.end(), items.begin(), items.end());
        box->SetItemsInTemplate(std::move(contents));
    }
    spawnedLootingObjects_.emplace_back(box);
    return box;
}

void LootingObjectsController::RaiseSpawned() {
    const std::vector<LootingObject*> boxes = SpawnedLootingObjects();
    OnLootingObjectsSpawned.Raise(*this, boxes);
}

// Duplicate keys keep the larger chance and are not combined: entries of 0.2 and 0.5 report 0.5,
// although two separate rolls yield at least one in 60% of boxes.
std::map<std::string, float> LootingObjectsController::GetObjectChances() const {
    std::map<std::string, float> chances;
    for (const LootingObjectsSettings& entry : lootingObjectsSettings) {
        const auto found = chances.find(entry.item.itemKey);
        if (found == chances.end())
            chances[entry.item.itemKey] = entry.chance;
        else
            found->second = std::max(found->second, entry.chance);
    }
    // Runs last so that 1 overrides a lower chance from the settings.
    for (const Inventory::ItemData& item : mandatoryItems) chances[item.itemKey] = 1.0f;
    return chances;
}

std::vector<std::string> LootingObjectsController::GetLootingObjectsTemplateIds() {
    const LootingObjectsLinks* links = LootingObjectsLinks::Instance();
    return links != nullptr ? links->GetLootObjectsKeys() : std::vector<std::string>{};
}

}  // namespace LevelObjects
