#include "combat/clothes_items.hpp"

#include "combat/backpack_clothes_item.hpp"

namespace Combat {

std::shared_ptr<Inventory::IBackpackItem> ClothesItems::TryCreateInstance(const std::string& key, int amount,
                                                                          const std::string& additionalSaveData,
                                                                          bool /*isToBackpack*/) const {
    const ClothConfig* config = GetDataInternal(key);
    if (config == nullptr) return nullptr;
    return std::make_shared<Character::Inventory::BackpackClothesItem>(key, amount, additionalSaveData,
                                                                       config->equipmentType);
}

}  // namespace Combat
