#include "inventory/items/backpack_container_item.hpp"

#include "inventory/items/backpack_container_items.hpp"
#include "inventory/player_storage_controller.hpp"
#include "persistence/records/unique_keys_holder.hpp"

namespace Character::Inventory {

const std::string& BackpackContainerItem::BackpackSaveKey() {
    if (backpackSaveKey.empty()) backpackSaveKey = Persistence::UniqueKeysHolder::GenerateKey(BACKPACK_KEY_PREFIX);
    return backpackSaveKey;
}

const ::Inventory::BackpackContainerItemData* BackpackContainerItem::Data() const {
    return ::Inventory::BackpackContainerItems::GetData(key);
}

const ::Inventory::IBackpackUiItemData* BackpackContainerItem::BackpackUiItemData() const { return Data(); }

std::string BackpackContainerItem::KeyWithoutPrefix() const {
    return KeyWithout(::Inventory::BackpackContainerItems::ITEM_KEY_PREFIX);
}

void BackpackContainerItem::OnDestroy() {
    if (!backpackSaveKey.empty()) Persistence::UniqueKeysHolder::RemoveKey(backpackSaveKey);
}

std::shared_ptr<::Inventory::IBackpackItem> BackpackContainerItem::FreshCopy() const {
    auto copy = std::make_shared<BackpackContainerItem>(*this);
    copy->backpackSaveKey.clear();
    return copy;
}

const Combat::VisualEquipmentInfo* BackpackContainerItem::VisualEquipInfo() const {
    const ::Inventory::BackpackContainerItemData* data = Data();
    return data == nullptr ? nullptr : &data->visualEquipmentInfo;
}

bool BackpackContainerItem::CanBeUnEquippable(bool& canBeSavedInBackpack) const {
    canBeSavedInBackpack = ::Inventory::PlayerStorageController::HasFreeSlots();
    return true;
}

}  // namespace Character::Inventory
