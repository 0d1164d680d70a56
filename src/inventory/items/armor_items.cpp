/*
 * Builds the armour description text and creates armour items for keys that the store knows.
 */
#include "inventory/items/armor_items.hpp"

#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "platform/util/format.hpp"

namespace Inventory {

std::string ArmorItemData::Description() const {
    // The argument order is fixed by the authored texts: swapping the two would swap {0} and {1}.
    return Engine::Format(description, maxArmorAmount, FirstAidHealInteractionTime());
}

std::shared_ptr<IBackpackItem> ArmorItems::TryCreateInstance(const std::string& key, int amount,
                                                             const std::string& additionalSaveData,
                                                             bool /*isToBackpack*/) const {
    // The record is only checked for here. The item keeps the key and looks the record up again on
    // later use.
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<Character::Inventory::BackpackArmorItem>(key, amount, additionalSaveData);
}

}  // namespace Inventory
