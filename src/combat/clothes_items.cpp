/*
 * Builds a clothes item from the store entry of its key; a key without an entry gives none, and
 * the prefix decides whether that is logged.
 */
#include "combat/clothes_items.hpp"

#include "combat/backpack_clothes_item.hpp"
#include "platform/log/log.hpp"

namespace Combat {

std::shared_ptr<Inventory::IBackpackItem> ClothesItems::TryCreateInstance(const std::string& key, int amount,
                                                                          const std::string& additionalSaveData,
                                                                          bool /*isToBackpack*/) const {
    const ClothConfig* config = GetDataInternal(key);
    if (config == nullptr) {
        // Searching back from position 0 can match only at the start: a missing "clothes_hat" goes
        // on to the warning, "old_clothes_hat" returns quietly.
        if (key.rfind(ITEM_KEY_PREFIX, 0) != 0) return nullptr;  // another store's key
        Engine::Log::Warning("The clothes store has no " + Engine::Log::Printable(key) + ": no item is made");
        return nullptr;
    }
    return std::make_shared<Character::Inventory::BackpackClothesItem>(key, amount, additionalSaveData,
                                                                       config->equipmentType);
}

}  // namespace Combat
