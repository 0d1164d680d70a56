#pragma once
// SimpleBackpack: the one slot container of the game (see i_backpack.hpp).
//
// Slots. The slot list holds one entry per slot in slot order; an entry
// without an item is an empty slot that keeps its place. The list can be
// shorter than the capacity: positions past its end count as free. A growing
// container (BackpackInfo::isInfinityIncrementSlots) has no fixed capacity:
// its MaxSlotsCount is the list's length and FreeSlotsCount is 2147483647.
// Otherwise FreeSlotsCount is the capacity minus the occupied slots, negative
// when a container holds more than a capacity that shrank.
//
// Stacks. An item stacks when it is an IStackableItem, up to its limit in
// containers of this storage type; every other item holds one piece per
// slot.
//
// The adds:
// - The top-up (TryAddItemOnlyInStackable) walks every slot of the item's
//   key and fills it up to the limit from `amount`; it lists the slots that
//   received something. A stack above the limit is cut to the limit and the
//   surplus joins `amount`; what the same add cannot place goes back onto
//   that stack (stack_cuts.hpp), so no add hands back more than it was
//   offered.
// - The stack-aware add (TryAddItemWithStackableCheck) tops up, then opens
//   new slots (the first empty one, else one at the end) while there is a
//   free slot: a stackable item is never placed itself but as copies of at
//   most its limit (the item passed in keeps the first chunk as its
//   amount); a non-stackable item fills one slot per piece, the first the
//   object passed in, each further one a fresh copy. What the top-up placed
//   stays placed when no slot is left.
// - The unchanged add (TryAddItemWithoutStackableCheck) puts the item
//   object as it is (any amount) into the first empty slot, or a new slot.
// - An add that meets an object already held by this container works on a
//   fresh copy of it instead, so no object ever lies in two slots; a
//   replace with an object held in another slot is refused, and with the
//   object of that very slot changes nothing.
// - TryAddItemInExistedItem tops up one given stack and leaves a stack at
//   or above its limit as it is.
//
// Removals take what they find: from one item object (its slot closes up,
// or stays empty when asked), or by key from the last slot backwards. An
// emptied item keeps amount 0 and is not told.
//
// Re-packing. CombineSameItems empties the container and adds every item
// again with the stack-aware add; items that no longer fit (the container
// holds more than its capacity) are kept after the rest. TransferItems
// re-packs this container's items together with the targets' into the
// targets; what no target takes stays in this container.
//
// Saving (only a container with a save key): the slots are written under
// the key followed by "backpack_items" as the JSON array of the slots'
// {"itemTypeName","itemJson"} (empty slots with both ""), through the
// storage savings, without a flush. Loading (the constructor with a key)
// reads that list, rebuilds each slot's item and closes the empty slots up.
// A saved entry that rebuilds to no item (an unknown class, unreadable
// JSON, an amount below 1) is kept as its two texts and written back after
// the slots on every save, with one error line naming the container key; a
// row that does not read at all gives an empty container and one error
// line, and is kept as it was saved: the container's saves leave it alone
// (what the container receives in that run is not saved). A loaded item of
// a key that its kind's store does not hold is kept, with one error line
// naming the keys. Loaded items are not compared with the capacity.
//
// Every operation is linear in the slots (the add of many items too).
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"

namespace Inventory {

class SimpleBackpack : public IBackpack {
public:
    // A container that is never saved: key "", nothing loaded.
    explicit SimpleBackpack(const BackpackInfo& info);
    // A container saved under the key; loads its saved slots (none for "").
    SimpleBackpack(std::string saveKey, const BackpackInfo& info);

    const std::string& Key() const override { return saveKey_; }
    int FreeSlotsCount() const override;
    int MaxSlotsCount() const override;
    bool IsEmpty() const override { return NotNullItemsCount() == 0; }
    Inventory::StorageType StorageType() const override { return storageType_; }
    void SetStorageType(Inventory::StorageType storageType) { storageType_ = storageType; }
    Items StackedBackpackItemsNonCached() const override;
    Items AllItemsNonCached() const override;
    const Slots& AllSaveItems() const override { return data_->slots; }
    int NotNullItemsCount() const override;
    int NotNullNonCachedItemsCount() const override;
    void Save() override;
    bool Contain(const std::string& key, int& amount) const override;
    bool Contain(const IBackpackItem& item, int& itemIndex) const override;
    int GetAmount(const std::string& key) const override;
    bool TryAddItemWithStackableCheck(const ItemPtr& item, int& amount, Items& addedItems) override;
    bool TryAddItemWithStackableCheck(const ItemPtr& item, int& amount, Items& addedItems, StackCuts& cuts) override;
    bool TryAddItemInExistedItem(const ItemPtr& existedItem, int amount, int& leftAmount) override;
    bool TryAddItemOnlyInStackable(const ItemPtr& item, int& amount, Items& addedItems) override;
    bool TryAddItemOnlyInStackable(const ItemPtr& item, int& amount, Items& addedItems, StackCuts& cuts) override;
    bool TryAddItemWithoutStackableCheck(const ItemPtr& item) override;
    void ClearEmptySlots() override;
    // Closes up the one slot at the index when it is empty.
    void CloseEmptySlot(int index);
    bool TryReplaceItem(const ItemPtr& item, int replacedItemIndex, ItemPtr& replacedItem) override;
    // Creates an item of the key with `amount` pieces (no additional data,
    // not crafted) and adds it with the stack-aware add; false for a key no
    // store makes.
    bool TryAddItemWithStackableCheck(const std::string& key, int& amount, Items& items) override;
    // The stack-aware add of each item in order (with its own amount; none
    // and amounts below 1 are passed over), in one walk over the slots:
    // the slots end as the adds one by one leave them, in time linear in the
    // slots and the items together. True when every piece was placed.
    bool TryAddItemsWithStackableCheck(const Items& items);
    bool CanAddItem(const IBackpackItem& item) const override;
    bool CanAddItem(const std::string& itemKey) const override;
    // Sets this container's own capacity; no slot is touched.
    void Resize(int maxCount) override;
    bool TryRemoveItem(const IBackpackItem& item, int& amount, bool canLeftEmptySpace = false) override;
    void TryRemoveItem(const std::string& key, int& amount) override;
    // The same, listing the item objects whose slots it emptied.
    void TryRemoveItem(const std::string& key, int& amount, Items& emptiedItems);
    // Removes every slot of the key; the total amount removed.
    int TryRemoveItem(const std::string& key);
    // Splits the stack in two (the item keeps the larger half) and puts the
    // fresh copy directly behind it, taking up the nearest empty slot; in a
    // full container the copy comes back unplaced. False for an item in no
    // slot or a stack below 2.
    bool DivideItemStack(const IBackpackItem& item, ItemPtr& outOfSpaceItem) override;
    void ClearItems() override;
    bool HasNotFullStack(const std::string& itemKey, ItemPtr& backpackItem) const override;
    // Whether taking the amounts would empty a slot: for each record in
    // order, the first slot of its key holds at most that amount.
    bool IsRemovingItemsWillFreeSlot(const std::vector<ItemData>& itemDatas) const override;
    void CombineSameItems() override;
    bool TrySwapItems(const IBackpackItem& item1, int newSlotIndex) override;
    // True for a negative index, for an index at or past both the list's end
    // and the capacity, and for an occupied slot; an empty slot holds no item,
    // whether an entry of the list or a position past its end within the
    // capacity (where a padded list shows an empty slot).
    bool HasItemAtIndex(int index) const override;
    // The item of every occupied slot, in slot order (as the slots were when
    // the walk started).
    void VisitAllItems(const std::function<void(const ItemPtr&)>& action) const override;

    // Fits the items to a capacity that may have shrunk: empty slots close
    // up, then the items past the capacity move out, the last first.
    void FixItemsCountBySize(Items& excessItems);
    // Appends a slot holding the item whatever the capacity: for the items a
    // re-pack could not place again, which must not be lost.
    void KeepItem(const ItemPtr& item);
    void TransferItems(const std::vector<IBackpack*>& toBackpacks);

    // A member-wise copy that shares the slot list and the capacity record
    // with this container.
    std::shared_ptr<SimpleBackpack> Clone() const;
    // The saved entries that rebuilt to no item, written back on every save.
    const Slots& UnreadableSavedItems() const { return data_->unreadable; }

private:
    struct Data {
        Slots slots;
        BackpackInfo info;
        Slots unreadable;
        // The saved row did not read: it stays as it was saved.
        bool keepsUnreadableRow = false;
    };

    int IndexOf(const IBackpackItem* item) const;
    int LimitOf(IBackpackItem& item) const;
    void Place(const ItemPtr& item);
    void Load();

    std::string saveKey_;
    std::shared_ptr<Data> data_;
    Inventory::StorageType storageType_ = Inventory::StorageType::Player;
};

}  // namespace Inventory
