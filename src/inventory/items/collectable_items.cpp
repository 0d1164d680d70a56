/*
 * Makes a collectable item for a key the store holds, passing amount and save data on unchanged.
 */
#include "inventory/items/collectable_items.hpp"

#include "inventory/items/backpack_collectable_item.hpp"

namespace Inventory {

std::shared_ptr<IBackpackItem> CollectableItems::TryCreateInstance(const std::string& key, int amount,
                                                                   const std::string& additionalSaveData,
                                                                   bool /*isToBackpack*/) const {
    // Null tells the caller that the key has no record here, so no item without data is made.
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<TypesAndSettings::Item::BackpackCollectableItem>(key, amount, additionalSaveData);
}

}  // namespace Inventory
