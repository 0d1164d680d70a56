#include "level/looting_object_saving_controller.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"
#include "level_objects/looting_object.hpp"

namespace Level {

LootingObjectSavingController::LootingObjectSavingController(LevelObjects::LootingObject* lootingObject,
                                                             ChangeDataAction changeDataAction,
                                                             LootingObjectAction onRewardedOpened,
                                                             LootingObjectAction onLootObjectOpened,
                                                             LootingObjectAction onResetRandomLootInfo)
    : lootingObject_(lootingObject),
      changeDataAction_(std::move(changeDataAction)),
      onRewardedOpened_(std::move(onRewardedOpened)),
      onLootObjectOpened_(std::move(onLootObjectOpened)),
      onResetRandomLootInfo_(std::move(onResetRandomLootInfo)) {
    if (lootingObject == nullptr) return;
    lootingObject->OnItemsChanged.Add(this, &LootingObjectSavingController::ItemsChanged);
    lootingObject->OnLootOpened.Add(this, &LootingObjectSavingController::Opened);
}

LootingObjectSavingController::~LootingObjectSavingController() { Dispose(); }

void LootingObjectSavingController::Dispose() {
    if (LevelObjects::LootingObject* lootingObject = lootingObject_.Get()) {
        lootingObject->OnItemsChanged.Remove(this, &LootingObjectSavingController::ItemsChanged);
        lootingObject->OnLootOpened.Remove(this, &LootingObjectSavingController::Opened);
    }
    lootingObject_.Reset();
}

void LootingObjectSavingController::ItemsChanged(LevelObjects::LootingObject& lootingObject) {
    if (!changeDataAction_) return;
    std::vector<Inventory::ItemData> stored;
    for (const auto& item : lootingObject.GetItems())
        if (item) stored.emplace_back(item->Clone());
    const bool isPermanent = !lootingObject.IsSpawnedLoot();
    changeDataAction_(
        lootingObject, [stored = std::move(stored)](LootingObjectSavedData& data) { data.storedItems = stored; },
        isPermanent);
}

void LootingObjectSavingController::Opened(LevelObjects::ILootingObject& opened) {
    LevelObjects::LootingObject* lootingObject = lootingObject_.Get();
    if (lootingObject == nullptr || static_cast<LevelObjects::ILootingObject*>(lootingObject) != &opened) return;
    if (changeDataAction_)
        changeDataAction_(
            *lootingObject, [](LootingObjectSavedData& data) { data.isOpenedOnce = true; },
            !lootingObject->IsSpawnedLoot());
    if (onLootObjectOpened_) onLootObjectOpened_(*lootingObject);
}

}  // namespace Level
