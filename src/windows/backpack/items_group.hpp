#pragma once
// ItemsGroup: one list of slots of a backpack-type window as the window's
// controller sees it: the items of the storage behind it in slot order
// (AllItems; an empty slot is a null entry, so an index is the storage's
// slot index), the slot views now shown for them (FilteredSlots), the
// scroll view holding them (none for a fixed list) and the type filter
// (None: unfiltered). Every slot view carries its group.
//
// The kinds (the player's containers, a looting object, the equipped
// slots; inventory/windows/items_groups.hpp) forward each item operation
// to their storage, so the controllers move items the same way whatever
// the storage is.
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace Windows {

class BaseBackPackSlot;

class ItemsGroup {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Items = std::vector<ItemPtr>;
    using Slots = std::vector<BaseBackPackSlot*>;

    explicit ItemsGroup(Engine::UI::ScrollRect* itemsScrollRect) : itemsScrollRect_(itemsScrollRect) {}
    virtual ~ItemsGroup() = default;
    ItemsGroup(const ItemsGroup&) = delete;
    ItemsGroup& operator=(const ItemsGroup&) = delete;

    const Items& AllItems() const { return allItems_; }
    Engine::UI::ScrollRect* ItemsScrollRect() const { return itemsScrollRect_.Get(); }
    bool HasScrollView() const { return ItemsScrollRect() != nullptr; }
    // The slot views now shown; a view destroyed since is left out.
    Slots FilteredSlots() const;
    Inventory::BackpackItemType ItemsFilterType() const { return itemsFilterType_; }

    void UpdateSlots(const Slots& filteredSlots, Items allItems,
                     Inventory::BackpackItemType filterType = Inventory::BackpackItemType::None);
    void UpdateAllItems(Items allItems) { allItems_ = std::move(allItems); }
    // The index of that exact item object, -1 when absent.
    int GetIndexInAllItems(const Inventory::IBackpackItem* item) const;
    // The first empty entry; the entry count when there is none.
    int GetIndexOfEmptySlotInAllItems() const;
    // The index of the slot view in FilteredSlots, -1 when absent.
    int GetIndexInFilteredSlots(const BaseBackPackSlot* slot) const;

    // A drag passed on to the group's scroll view; nothing without one.
    void TryBeginScroll(const Engine::UI::PointerEventData& data);
    void TryScroll(const Engine::UI::PointerEventData& data);
    void TryEndScroll(const Engine::UI::PointerEventData& data);

    // The storage's operations, in this order.
    virtual int MaxSlotsCount() const = 0;
    // Tops up the given existing stack; leftAmount is what did not fit.
    virtual bool TryAddItemInExisted(const ItemPtr& backpackItem, int amount, int& leftAmount,
                                     const std::string& analyticEventPlacement = "") = 0;
    virtual bool TryAddItem(const ItemPtr& backpackItem, Items& addedItems,
                            const std::string& analyticEventPlacement = "") = 0;
    // amount -1: the whole stack; canLeftEmptySlot keeps the emptied slot.
    virtual void RemoveItem(const ItemPtr& item, int amount = -1, bool canLeftEmptySlot = false,
                            const std::string& analyticEventPlacement = "") = 0;
    // Puts the item (none: empties the slot) at the slot index; the item
    // that was there leaves the storage and comes back in replacedItem.
    virtual bool TryReplaceItem(const ItemPtr& item, int replacedItemIndex, const std::string& analyticEventPlacement,
                                ItemPtr& replacedItem) = 0;
    // Removes the whole stack for good (the item's OnDestroy runs).
    virtual void DeleteItem(const ItemPtr& item, const std::string& analyticEventPlacement = "") = 0;
    virtual bool TrySwapItemsInOneStorageType(const ItemPtr& item, int newItemIndex) = 0;
    // The stack limit of the item in this storage (1 for one piece a slot).
    virtual int StackLimit(const Inventory::IBackpackItem& item) const = 0;

private:
    Engine::Ref<Engine::UI::ScrollRect> itemsScrollRect_;
    Items allItems_;
    std::vector<Engine::Ref<Engine::Object>> filteredSlotObjects_;
    Slots filteredSlots_;
    Inventory::BackpackItemType itemsFilterType_ = Inventory::BackpackItemType::None;
};

}  // namespace Windows
