/*
 * Carries out the item operations of two groups, the player's containers through the static
 * storage facade and a looting object's items through the object itself. Both answer the same
 * calls, so a window can move items between them without knowing which side it holds. The player
 * group keeps no state here. The looting group fetches its object again in each call and, when
 * that object is gone, answers with false, zero or no action. Removals on both sides pass one
 * amount check before they reach the storage or the object.
 */
#include "inventory/windows/items_groups.hpp"

#include "inventory/model/backpack_settings.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "platform/log/log.hpp"

namespace Inventory {
namespace {

using Storage = PlayerStorageController;

// Gives true when the removal must be dropped, after logging it. The test is amount >= -1, so -1,
// 0 and 5 pass while -2 is logged and refused.
bool IsBadAmount(int amount, const char* where) {
    if (amount >= -1) return false;
    Engine::Log::Error(std::string(where) + ": a removal of " + std::to_string(amount) +
                       " pieces is refused (-1 takes the whole stack)");
    return true;
}

}  // namespace

// ---- The player's containers ----

int PlayerBackpackItemsGroup::MaxSlotsCount() const { return Storage::BackpacksSlotsMaxCount(); }

bool PlayerBackpackItemsGroup::TryAddItemInExisted(const ItemPtr& item, int amount, int& leftAmount,
                                                   const std::string& placement) {
    return Storage::TryAddItemInExisted(item, amount, leftAmount, StorageType::Player, placement);
}

bool PlayerBackpackItemsGroup::TryAddItem(const ItemPtr& item, Items& addedItems, const std::string& placement) {
    // The facade's count of pieces that found no room ends here; the caller sees only the result
    // and addedItems.
    int notAdded = 0;
    return Storage::TryAddItem(item, notAdded, addedItems, StorageType::Player, placement);
}

// The third argument of the storage call is false here and true in DeleteItem, which is how the
// two differ towards the storage.
void PlayerBackpackItemsGroup::RemoveItem(const ItemPtr& item, int amount, bool canLeftEmptySlot,
                                          const std::string& placement) {
    if (!item || IsBadAmount(amount, "The player's items")) return;
    Storage::TryRemoveItem(item, amount, false, StorageType::Player, canLeftEmptySlot, placement, RemoveType::Delete);
}

bool PlayerBackpackItemsGroup::TryReplaceItem(const ItemPtr& item, int index, const std::string& placement,
                                              ItemPtr& replacedItem) {
    replacedItem = nullptr;
    // The slots are read before the replace, because afterwards the index no longer shows the item
    // that was there.
    const Items slots = Storage::StackedBackpackItemsNonCached();
    // An index outside the list gives null instead of reading past the end: with 5 slots, index 5
    // gives null. Whether the replace itself is allowed is left to the storage.
    const ItemPtr before = index >= 0 && index < static_cast<int>(slots.size()) ? slots[index] : nullptr;
    if (!Storage::TryReplaceItem(item, index, StorageType::Player, placement)) return false;
    // Set only after success, so a refused replace leaves the caller with null and not with an
    // item still in its slot.
    replacedItem = before;
    return true;
}

void PlayerBackpackItemsGroup::DeleteItem(const ItemPtr& item, const std::string& placement) {
    if (!item) return;
    // -1 takes the whole stack, and the second true lets the slot stay empty, so the other items
    // keep their places.
    Storage::TryRemoveItem(item, -1, true, StorageType::Player, true, placement, RemoveType::Delete);
}

bool PlayerBackpackItemsGroup::TrySwapItemsInOneStorageType(const ItemPtr& item, int newItemIndex) {
    return item && Storage::TrySwapItems(*item, newItemIndex, StorageType::Player);
}

int PlayerBackpackItemsGroup::StackLimit(const IBackpackItem& item) const {
    return BackpackSettings::GetStacks(item, StorageType::Player);
}

// ---- A looting object ----

int LootingObjectItemsGroup::MaxSlotsCount() const {
    const LevelObjects::LootingObject* object = LootingObject();
    return object != nullptr ? object->MaxChestSlots() : 0;
}

bool LootingObjectItemsGroup::TryAddItemInExisted(const ItemPtr& item, int amount, int& leftAmount,
                                                  const std::string& placement) {
    // Set before the object is looked up, so that with no object an amount of 5 comes back as 5
    // left over and false.
    leftAmount = amount;
    LevelObjects::LootingObject* object = LootingObject();
    return object != nullptr && object->TryAddItemInExistedSlot(item, amount, leftAmount, placement);
}

bool LootingObjectItemsGroup::TryAddItem(const ItemPtr& item, Items& addedItems, const std::string& placement) {
    // Emptied first so that a missing object cannot leave items of an earlier call in the caller's
    // list.
    addedItems.clear();
    LevelObjects::LootingObject* object = LootingObject();
    int notAdded = 0;
    return object != nullptr && object->TryAddItem(item, notAdded, addedItems, placement, true);
}

void LootingObjectItemsGroup::RemoveItem(const ItemPtr& item, int amount, bool canLeftEmptySlot,
                                         const std::string& placement) {
    LevelObjects::LootingObject* object = LootingObject();
    // The object is tested first, so a bad amount is logged only when there is both an object and
    // an item.
    if (object == nullptr || !item || IsBadAmount(amount, "The looting object's items")) return;
    object->RemoveItem(item, amount, placement, canLeftEmptySlot);
}

bool LootingObjectItemsGroup::TryReplaceItem(const ItemPtr& item, int index, const std::string& placement,
                                             ItemPtr& replacedItem) {
    replacedItem = nullptr;
    LevelObjects::LootingObject* object = LootingObject();
    return object != nullptr && object->TryReplaceItem(item, index, placement, replacedItem);
}

void LootingObjectItemsGroup::DeleteItem(const ItemPtr& item, const std::string& placement) {
    LevelObjects::LootingObject* object = LootingObject();
    if (object == nullptr || !item) return;
    object->RemoveItem(item, -1, placement, true);
    // Runs after the item has left the object. RemoveItem above does not call it, since a removed
    // item may live on elsewhere.
    item->OnDestroy();
}

bool LootingObjectItemsGroup::TrySwapItemsInOneStorageType(const ItemPtr& item, int newItemIndex) {
    LevelObjects::LootingObject* object = LootingObject();
    return object != nullptr && item && object->TrySwapItems(*item, newItemIndex);
}

int LootingObjectItemsGroup::StackLimit(const IBackpackItem& item) const {
    const LevelObjects::LootingObject* object = LootingObject();
    // Without an object the limit is still looked up, under storage type None.
    return BackpackSettings::GetStacks(item, object != nullptr ? object->ContainerStorageType() : StorageType::None);
}

}  // namespace Inventory
