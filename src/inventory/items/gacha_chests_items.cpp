/*
 * Makes a chest item for a key the store holds, passing amount and save data on as they are.
 */
#include "inventory/items/gacha_chests_items.hpp"

#include "inventory/items/backpack_gacha_chest_item.hpp"

namespace Inventory {

std::shared_ptr<IBackpackItem> GachaChestsItems::TryCreateInstance(const std::string& key, int amount,
                                                                   const std::string& additionalSaveData,
                                                                   bool /*isToBackpack*/) const {
    // The item later finds its kind and UI data by this same key, so a record must exist when it
    // is made.
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<Character::Inventory::BackpackGachaChestItem>(key, amount, additionalSaveData);
}

}  // namespace Inventory
