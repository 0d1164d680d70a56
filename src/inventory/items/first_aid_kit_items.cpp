/*
 * Builds the kit description and makes kit items. The public description calls reduce their
 * argument to a key pointer, null for no key, and meet in one private method that picks the heal
 * amount and fills in the text.
 */
#include "inventory/items/first_aid_kit_items.hpp"

#include "core/model/common_objects_data.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/model/crafted_item_data.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/util/format.hpp"
#include "units/healing_controller.hpp"

namespace Inventory {

float FirstAidHealInteractionTime() {
    return Core::CommonObjectsData::GetInteractableData(Behaviour::InteractionType::FirstAidHeal).interactionTime;
}

std::string FirstAidKitItemData::DescriptionFor(const std::string* itemKey) const {
    // Null means no key, which is not the same as an empty one: an empty key still goes to the
    // controller.
    const float heal = itemKey != nullptr ? Units::HealingController::Instance().GetHealAmount(*itemKey) : addHealth;
    return Engine::Format(description, heal, FirstAidHealInteractionTime());
}

std::string FirstAidKitItemData::Description() const { return DescriptionFor(nullptr); }

std::string FirstAidKitItemData::GetDescription(const IBackpackItem* item) const {
    if (item == nullptr) return DescriptionFor(nullptr);
    // The pointer passed below needs a named string that lives until the text is built.
    const std::string key = item->Key();
    return DescriptionFor(&key);
}

std::string FirstAidKitItemData::GetDescription(const CraftedItemData* craftedItem) const {
    // Points into craftedItem without a copy, so craftedItem has to outlive this call.
    return DescriptionFor(craftedItem == nullptr ? nullptr : &craftedItem->itemKey);
}

std::shared_ptr<IBackpackItem> FirstAidKitItems::TryCreateInstance(const std::string& key, int amount,
                                                                   const std::string& additionalSaveData,
                                                                   bool /*isToBackpack*/) const {
    // A key without a record gives null, not a kit that has no data.
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<Character::Inventory::BackpackFirstAidItem>(key, amount, additionalSaveData);
}

}  // namespace Inventory
