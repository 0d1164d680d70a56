/*
 * Gives an armour item its points and its record. The item holds only a key, so each question
 * about its data goes to the armour store, and a missing record gives null.
 */
#include "inventory/items/backpack_armor_item.hpp"

#include "inventory/items/armor_items.hpp"
#include "inventory/storage/player_storage_controller.hpp"

namespace Character::Inventory {

const ::Inventory::ArmorItemData* BackpackArmorItem::Data() const { return ::Inventory::ArmorItems::GetData(key); }

float BackpackArmorItem::CurrentArmorAmount() {
    // The flag, not a zero amount, marks a fresh item, so armour worn down to 0 is not refilled.
    // With a maxArmorAmount of 50 the first read returns 50; after SetCurrentArmorAmount(20) the
    // next returns 20. Read before setting, because the first read overwrites the amount.
    if (!isInitialized) {
        if (const ::Inventory::ArmorItemData* data = Data()) {
            isInitialized = true;
            currentArmorAmount = data->maxArmorAmount;
        }
    }
    return currentArmorAmount;
}

const ::Inventory::IBackpackUiItemData* BackpackArmorItem::BackpackUiItemData() const { return Data(); }

std::string BackpackArmorItem::KeyWithoutPrefix() const { return KeyWithout(::Inventory::ArmorItems::ITEM_KEY_PREFIX); }

const Combat::VisualEquipmentInfo* BackpackArmorItem::VisualEquipInfo() const {
    const ::Inventory::ArmorItemData* data = Data();
    return data == nullptr ? nullptr : &data->visualEquipmentInfo;
}

bool BackpackArmorItem::CanBeUnEquippable(bool& canBeSavedInBackpack) const {
    // A lack of room is reported only through the out parameter and does not forbid taking the
    // armour off.
    canBeSavedInBackpack = ::Inventory::PlayerStorageController::HasFreeSlots();
    return true;
}

}  // namespace Character::Inventory
