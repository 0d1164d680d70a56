/*
 * Pairs the raw slot pointers with weak object references filled in the same pass, so that a view
 * destroyed after UpdateSlots is skipped and its stale pointer is not handed out. Item lookups
 * compare object identity, and drags reach the scroll view only while it exists.
 */
#include "windows/backpack/items_group.hpp"

#include <algorithm>

#include "windows/backpack/base_back_pack_slot.hpp"

namespace Windows {

ItemsGroup::Slots ItemsGroup::FilteredSlots() const {
    Slots slots;
    slots.reserve(filteredSlots_.size());
    for (std::size_t i = 0; i < filteredSlots_.size(); ++i)
        if (filteredSlotObjects_[i]) slots.push_back(filteredSlots_[i]);
    return slots;
}

void ItemsGroup::UpdateSlots(const Slots& filteredSlots, Items allItems, Inventory::BackpackItemType filterType) {
    // Both lists are refilled together and null slots are skipped in both, so index i means the
    // same view in each.
    filteredSlots_.clear();
    filteredSlotObjects_.clear();
    for (BaseBackPackSlot* slot : filteredSlots) {
        if (slot == nullptr) continue;
        filteredSlots_.push_back(slot);
        filteredSlotObjects_.emplace_back(slot);
    }
    allItems_ = std::move(allItems);
    itemsFilterType_ = filterType;
}

int ItemsGroup::GetIndexInAllItems(const Inventory::IBackpackItem* item) const {
    // Without this check a null item would match the first empty entry.
    if (item == nullptr) return -1;
    for (std::size_t i = 0; i < allItems_.size(); ++i)
        if (allItems_[i].get() == item) return static_cast<int>(i);
    return -1;
}

int ItemsGroup::GetIndexOfEmptySlotInAllItems() const {
    // For {a, null, b} this gives 1; for {a, b} it gives 2, which is past the last entry, so
    // compare with the size before indexing.
    const auto it = std::find(allItems_.begin(), allItems_.end(), nullptr);
    return static_cast<int>(it - allItems_.begin());
}

int ItemsGroup::GetIndexInFilteredSlots(const BaseBackPackSlot* slot) const {
    // Counts live views only: once the first of three is destroyed, the third has index 1.
    const Slots slots = FilteredSlots();
    const auto it = std::find(slots.begin(), slots.end(), slot);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

void ItemsGroup::TryBeginScroll(const Engine::UI::PointerEventData& data) {
    if (Engine::UI::ScrollRect* scroll = ItemsScrollRect()) scroll->OnBeginDrag(data);
}

void ItemsGroup::TryScroll(const Engine::UI::PointerEventData& data) {
    if (Engine::UI::ScrollRect* scroll = ItemsScrollRect()) scroll->OnDrag(data);
}

void ItemsGroup::TryEndScroll(const Engine::UI::PointerEventData& data) {
    if (Engine::UI::ScrollRect* scroll = ItemsScrollRect()) scroll->OnEndDrag(data);
}

}  // namespace Windows
