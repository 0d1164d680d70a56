#pragma once
// IBackpackListExtension: operations over an ordered list of containers
// that treat the list as one storage (the player's pockets, extra bag and
// worn bag). The list's order is the priority of every operation.
//
// Global slot numbers concatenate the containers' MaxSlotsCount in list
// order: global index g lies in the first container k for which g minus the
// capacities before k is below k's MaxSlotsCount; that difference is the
// local index. An index past the total capacity belongs to no container; a
// negative one falls to the first container with that negative local index.
//
// - The list add fills every same-key stack of every container before it
//   opens a new slot, then opens new slots in the first container with
//   room, then the next. One journal of cut stacks spans the whole add
//   (stack_cuts.hpp). Once a container has placed a non-stackable object,
//   the next container gets a fresh copy of it; an object the list already
//   holds is added as a fresh copy. Everything the add cannot place comes
//   back in notAddedAmount, never more than was offered.
// - The swap across containers puts the item at the target and the item
//   that was there (or an empty slot) where the item was; an item in a slot
//   past its container's capacity is not swapped across containers.
// - The list replace refuses an object the list holds in another slot.
// - The list split puts a split-off part that its container has no room
//   for into the first container that takes it unchanged; when none does,
//   the part goes back onto its stack and the split reports false.
// - The transfer simulation (CanTransferItemsTo) tells whether everything
//   of `from` fits into the list `to` beside what `to` holds, counting one
//   slot per piece of a non-stackable item and, for a stackable rest above
//   its limit, one slot per limit-sized part; freeSpaceAfterTransfer is the
//   slots that stay free. The answer matches SimpleBackpack::TransferItems
//   where all the containers share one storage type (the player's do);
//   where their stack limits differ it is an estimate, and the transfer
//   keeps what no target takes in the source.
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack.hpp"

namespace Inventory {

class IBackpackListExtension {
public:
    using Backpacks = std::vector<IBackpack*>;
    using ItemPtr = IBackpack::ItemPtr;
    using Items = IBackpack::Items;

    // The containers of a list of shared containers, in its order.
    template <class T>
    static Backpacks Of(const std::vector<std::shared_ptr<T>>& list) {
        Backpacks backpacks;
        backpacks.reserve(list.size());
        for (const std::shared_ptr<T>& backpack : list)
            if (backpack) backpacks.push_back(backpack.get());
        return backpacks;
    }

    // Each container's slot entries joined; with the flag, each container's
    // part is padded with none up to its MaxSlotsCount, so that positions
    // equal global indexes.
    static Items GetStackableItemsNonCached(const Backpacks& backpacks, bool shouldSetNullOnEmptyItems = false);
    // The sum of MaxSlotsCount (saturating).
    static int GetMaxSlotsCount(const Backpacks& backpacks);
    static bool TryAddItem(const Backpacks& backpacks, const ItemPtr& backpackItem, int& notAddedAmount, Items& items);
    // Asks each container in order to top up that exact object, each call
    // starting again from `amount`; the first that succeeds ends the walk.
    static bool TryAddItemOnExistedItem(const Backpacks& backpacks, const ItemPtr& existedItem, int amount,
                                        int& leftAmount);
    static bool CanTransferItemsTo(const IBackpack& from, const Backpacks& to, int& freeSpaceAfterTransfer);
    static bool HasItemAtIndex(const Backpacks& backpacks, int globalIndex);
    static bool TryReplaceItem(const Backpacks& backpacks, const ItemPtr& backpackItem, int replacedItemIndex,
                               ItemPtr& replacedItem);
    static bool TrySwapItems(const Backpacks& backpacks, const IBackpackItem& item1, int newSlotIndex);
    // The first container that takes the object unchanged.
    static bool TryAddItemWithOutStackableCheck(const Backpacks& backpacks, const ItemPtr& backpackItem);
    static bool CanAddItem(const Backpacks& backpacks, const IBackpackItem& backpackItem);
    static bool CanAddItem(const Backpacks& backpacks, const std::string& backpackItemKey);
    // The total amount of the item's key over the list.
    static void ContainItem(const Backpacks& backpacks, const IBackpackItem& item, int& amount);
    // Removes from that exact object, in the first container that holds it;
    // false when none does.
    static bool TryRemoveItem(const Backpacks& backpacks, const IBackpackItem& item, int& amount,
                              bool shouldLeftEmptySlot = false);
    // Removes by key from each container in order, each from its last slot
    // backwards, until `amount` is below 1.
    static void TryRemoveItem(const Backpacks& backpacks, const std::string& key, int& amount);
    static bool DivideItemStack(const Backpacks& backpacks, const IBackpackItem& item);
    static bool AnyFreeSlots(const Backpacks& backpacks);
    // Whether a container of the list holds that very object.
    static bool IsHeldBy(const Backpacks& backpacks, const IBackpackItem* item);
    static void ClearItems(const Backpacks& backpacks);

    // The container of a global index and the local index there; none and
    // -1 for an index of no container.
    static IBackpack* GetBackpackForItemIndex(const Backpacks& backpacks, int itemIndex, int& itemIndexInBackpack);
    // The first container that holds the object and its slot; none and -1.
    static IBackpack* GetBackpackForItem(const Backpacks& backpacks, const IBackpackItem& item,
                                         int& itemIndexInBackpack);
};

}  // namespace Inventory
