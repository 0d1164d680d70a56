#pragma once
// PlayerStorageController: the one entry point to the player's items in the
// player's containers, the base storage and the VIP storage. This is the
// part that the analytics read (the items, their amounts and the slot
// capacity) and the items ask (whether a slot is free); the inventory
// completes it with the containers, adding, removing and moving items and
// its events. Until then the items of each storage and the free slots are
// set by whoever needs them (tests): the storages start empty, without a
// free slot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/i_backpack_item.hpp"
#include "inventory/storage_type.hpp"

namespace Inventory {

class PlayerStorageController {
public:
    // The slot capacity summed over the player's containers.
    static int BackpacksSlotsMaxCount();
    // Calls the action on every item of the player's containers (the Player
    // flag) and of the base storage (the BaseStorage flag).
    static void VisitAllItemsIn(const std::function<void(const IBackpackItem&)>& action, StorageType storageType);
    // The total amount of the item over the storages of the mask.
    static int GetAmount(const std::string& itemKey, StorageType storageType);
    // With isPlayerStorage: whether the base storage has a free slot;
    // otherwise whether any of the player's containers has one.
    static bool HasFreeSlots(bool isPlayerStorage = false);

    // Stand-ins for the containers: the items of one storage (a single
    // flag) and the capacity.
    static void SetStorageItems(StorageType storage, std::vector<std::shared_ptr<IBackpackItem>> items);
    static void SetBackpacksSlotsMaxCount(int count);
    static void SetHasFreeSlots(bool isPlayerStorage, bool hasFreeSlots);
};

}  // namespace Inventory
