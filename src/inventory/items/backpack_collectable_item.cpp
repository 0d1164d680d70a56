/*
 * Looks up a collectable's record by key and decides whether its stack can be split.
 */
#include "inventory/items/backpack_collectable_item.hpp"

#include "inventory/items/collectable_items.hpp"
#include "inventory/model/i_backpack.hpp"
#include "inventory/storage/player_storage_controller.hpp"

namespace TypesAndSettings::Item {

const ::Inventory::IBackpackUiItemData* BackpackCollectableItem::BackpackUiItemData() const {
    return ::Inventory::CollectableItems::GetData(key);
}

std::string BackpackCollectableItem::KeyWithoutPrefix() const {
    return KeyWithout(::Inventory::CollectableItems::ITEM_KEY_PREFIX);
}

bool BackpackCollectableItem::CanBeDivided(bool isPlayerStorage) const {
    // A split needs at least one item on each side and a slot for the new stack: an amount of 1
    // fails even with free slots, and 2 passes with one.
    return amount >= 2 && ::Inventory::PlayerStorageController::HasFreeSlots(isPlayerStorage);
}

bool BackpackCollectableItem::CanBeDivided(const ::Inventory::IBackpack& backpack) const {
    // The same rule, but the free slot must be in the given container.
    return amount >= 2 && backpack.FreeSlotsCount() >= 1;
}

}  // namespace TypesAndSettings::Item
