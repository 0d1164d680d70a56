/*
 * Links a saved item record to the live item it stands for. Construction copies an item's state
 * into the record, while the other direction and the UI lookup go through the item factory.
 */
#include "inventory/model/item_data.hpp"

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "inventory/model/items_factory.hpp"

namespace Inventory {

// A null item leaves the fields at their defaults, with an amount of 1 and kind None.
ItemData::ItemData(std::shared_ptr<IBackpackItem> backpackItem) {
    if (backpackItem != nullptr) {
        itemKey = backpackItem->Key();
        itemAmount = backpackItem->Amount();
        itemType = backpackItem->BackpackItemType();
        isCrafted = backpackItem->IsCrafted();
        additionalData = backpackItem->AdditionalSaveData();
    }
    // Moved last, because the fields above are read through the pointer.
    backpackItem_ = std::move(backpackItem);
}

const std::shared_ptr<IBackpackItem>& ItemData::BackpackItem() const {
    // Once an item is kept, later changes to the record's fields do not reach it.
    if (backpackItem_ == nullptr) backpackItem_ = CreateBackpackItem();
    return backpackItem_;
}

std::shared_ptr<IBackpackItem> ItemData::CreateBackpackItem() const { return ItemsFactory::CreateBackPackItem(*this); }

const IBackpackUiItemData* ItemData::UiData() const { return ItemsFactory::GetUiData(itemKey); }

std::unique_ptr<IItemAdditionalInfo> ItemData::CreateAdditionalInfo(BackpackItemType itemType,
                                                                    const std::string& additionalData) {
    std::unique_ptr<IItemAdditionalInfo> info;
    if (itemType == BackpackItemType::Clothes)
        info = std::make_unique<ClothesAdditionalInfo>();
    else if (itemType == BackpackItemType::Weapon)
        info = std::make_unique<WeaponAdditionalInfo>();
    else
        return nullptr;
    info->InitializeFromAdditionalData(additionalData);
    return info;
}

}  // namespace Inventory
