#pragma once
// IBackpack: an ordered row of slots that hold backpack items: the player's
// pockets and bags, the base and VIP storages, the contents of looting
// objects and of building deposits. The operations are in the order of the
// interface's virtual slots; SimpleBackpack (simple_backpack.hpp) states
// what each does.
//
// An item object lies in at most one slot: every search for the slot of an
// item compares object identity, never keys. Items are not copied when they
// move, except where a stack becomes several pieces.
//
// Beyond the slot list, the two adds that top up stacks have a form that
// takes the journal of the stacks they cut (stack_cuts.hpp): the list add
// over several containers settles one journal after its last container.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/storage_type.hpp"

namespace Inventory {

class IBackpackItem;
class ItemData;
class StackCuts;

class IBackpack {
public:
    using ItemPtr = std::shared_ptr<IBackpackItem>;
    using Items = std::vector<ItemPtr>;
    using Slots = std::vector<BackpackSavedObject>;

    virtual ~IBackpack() = default;

    virtual const std::string& Key() const = 0;
    virtual int FreeSlotsCount() const = 0;
    virtual int MaxSlotsCount() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual Inventory::StorageType StorageType() const = 0;
    virtual Items StackedBackpackItemsNonCached() const = 0;
    virtual Items AllItemsNonCached() const = 0;
    // The live slot list, read-only.
    virtual const Slots& AllSaveItems() const = 0;
    virtual int NotNullItemsCount() const = 0;
    virtual int NotNullNonCachedItemsCount() const = 0;
    virtual void Save() = 0;
    virtual bool Contain(const std::string& key, int& amount) const = 0;
    virtual bool Contain(const IBackpackItem& item, int& itemIndex) const = 0;
    virtual int GetAmount(const std::string& key) const = 0;
    virtual bool TryAddItemWithStackableCheck(const ItemPtr& item, int& amount, Items& addedItems) = 0;
    virtual bool TryAddItemInExistedItem(const ItemPtr& existedItem, int amount, int& leftAmount) = 0;
    virtual bool TryAddItemOnlyInStackable(const ItemPtr& item, int& amount, Items& addedItems) = 0;
    virtual bool TryAddItemWithoutStackableCheck(const ItemPtr& item) = 0;
    virtual void ClearEmptySlots() = 0;
    virtual bool TryReplaceItem(const ItemPtr& item, int replacedItemIndex, ItemPtr& replacedItem) = 0;
    virtual bool TryAddItemWithStackableCheck(const std::string& key, int& amount, Items& items) = 0;
    virtual bool CanAddItem(const IBackpackItem& item) const = 0;
    virtual bool CanAddItem(const std::string& itemKey) const = 0;
    virtual void Resize(int maxCount) = 0;
    virtual bool TryRemoveItem(const IBackpackItem& item, int& amount, bool canLeftEmptySpace = false) = 0;
    virtual void TryRemoveItem(const std::string& key, int& amount) = 0;
    virtual bool DivideItemStack(const IBackpackItem& item, ItemPtr& outOfSpaceItem) = 0;
    virtual void ClearItems() = 0;
    virtual bool HasNotFullStack(const std::string& itemKey, ItemPtr& backpackItem) const = 0;
    virtual bool IsRemovingItemsWillFreeSlot(const std::vector<ItemData>& itemDatas) const = 0;
    virtual void CombineSameItems() = 0;
    virtual bool TrySwapItems(const IBackpackItem& item1, int newSlotIndex) = 0;
    virtual bool HasItemAtIndex(int index) const = 0;
    virtual void VisitAllItems(const std::function<void(const ItemPtr&)>& action) const = 0;

    // The two top-ups with the journal of the adds that span several calls.
    virtual bool TryAddItemWithStackableCheck(const ItemPtr& item, int& amount, Items& addedItems, StackCuts& cuts) = 0;
    virtual bool TryAddItemOnlyInStackable(const ItemPtr& item, int& amount, Items& addedItems, StackCuts& cuts) = 0;
};

}  // namespace Inventory
