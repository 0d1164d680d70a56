#include "level_objects/lost_back_pack_looting_object.hpp"

#include "inventory/model/lost_backpack_looting_info.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "progression/markers_manager.hpp"

namespace LevelObjects {

LostBackPackLootingObject::LostBackPackLootingObject() {
    SetContainer(std::make_unique<Inventory::SimpleBackpack>(Inventory::BackpackInfo(0, true)));
}

void LostBackPackLootingObject::Initialize(const void* /*remoteInfo*/) {}

bool LostBackPackLootingObject::TryAddItem(const ItemPtr& item) {
    if (!item || item->Amount() < 1) return false;
    int amount = item->Amount();
    Items added;
    Container().TryAddItemWithStackableCheck(item, amount, added);
    return amount < item->Amount() || !added.empty();
}

void LostBackPackLootingObject::TryAddItems(const Items& items) { Container().TryAddItemsWithStackableCheck(items); }

bool LostBackPackLootingObject::TryEquipItem(const ItemPtr& item) {
    if (!item) return false;
    const Inventory::BackpackItemType type = item->BackpackItemType();
    if (type != Inventory::BackpackItemType::BackpackContainer && type != Inventory::BackpackItemType::Clothes)
        return false;
    worn_.push_back(item);
    return true;
}

void LostBackPackLootingObject::ItemsChanged() {
    if (IsEmpty()) {
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(Core::PlayerDeathInfo{});
        Progression::MarkersManager::UnregisterMarkersUser(Inventory::LostBackpackLootingInfo::ARROW_KEY);
        worn_.clear();
    } else {
        Core::PlayerDeathInfo record = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
        record.backpackItems.clear();
        for (const ItemPtr& item : GetItems())
            if (item) record.backpackItems.push_back(item);
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(record);
    }
    Inventory::PlayerStorageController::Save();
}

}  // namespace LevelObjects
