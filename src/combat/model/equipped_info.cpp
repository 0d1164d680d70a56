/*
 * Keeps the items of one equipment group, either in a single slot or in a fixed set of numbered
 * slots, some of which may be blocked. The numbered form fills two containers with the same
 * indexes in its constructor, one for items and one for blocked flags; the other methods only look
 * up or walk those indexes.
 */
#include "combat/model/equipped_info.hpp"

#include <algorithm>

namespace Combat {

// ---- One slot ----

bool SimpleEquippedInfo::UnEquip(const ItemPtr& item) {
    // Matched by key, so another object with the same key empties the slot; the indexed slots
    // compare pointers instead.
    if (item == nullptr || backpackItem == nullptr || backpackItem->Key() != item->Key()) return false;
    backpackItem.reset();
    return true;
}

bool SimpleEquippedInfo::HasItem(const std::string& key) const {
    return backpackItem != nullptr && backpackItem->Key() == key;
}

EquippedInfo::Items SimpleEquippedInfo::GetAllItems() const {
    return backpackItem != nullptr ? Items{backpackItem} : Items{};
}

std::optional<EquippedInfo::SaveData> SimpleEquippedInfo::GetSaveData() const {
    // An empty slot gives no save data at all, while the indexed form returns an empty list.
    if (backpackItem == nullptr) return std::nullopt;
    return SaveData{Inventory::BackpackSavedObject(backpackItem)};
}

// ---- Indexed slots ----

MultipleEquippedInfo::MultipleEquippedInfo(int slotsCount) : maxEquipmentSize(std::max(slotsCount, 0)) {
    for (int index = 0; index < maxEquipmentSize; ++index) {
        backpackItems[index] = nullptr;
        isBlockedItems[index] = false;
    }
}

void MultipleEquippedInfo::Equip(const ItemPtr& item) {
    if (item == nullptr) return;
    // An item already held keeps its slot, so equipping it twice does not fill a second one.
    for (const auto& [index, held] : backpackItems)
        if (held == item) return;
    for (auto& [index, held] : backpackItems)
        if (held == nullptr && !CheckIsBlocked(index)) {
            held = item;
            return;
        }
}

bool MultipleEquippedInfo::UnEquip(const ItemPtr& item) {
    if (item == nullptr) return false;
    for (auto& [index, held] : backpackItems)
        if (held == item) {
            held.reset();
            return true;
        }
    return false;
}

bool MultipleEquippedInfo::HasItem(const std::string& key) const {
    return std::any_of(backpackItems.begin(), backpackItems.end(),
                       [&](const auto& slot) { return slot.second != nullptr && slot.second->Key() == key; });
}

EquippedInfo::ItemPtr MultipleEquippedInfo::GetCurrentItem() const { return GetItem(LowestOccupiedIndex()); }

EquippedInfo::Items MultipleEquippedInfo::GetAllItems() const {
    Items items;
    for (const auto& [index, held] : backpackItems)
        if (held != nullptr) items.push_back(held);
    return items;
}

std::optional<EquippedInfo::SaveData> MultipleEquippedInfo::GetSaveData() const {
    SaveData saved;
    for (const auto& [index, held] : backpackItems)
        if (held != nullptr) saved.emplace_back(held);
    return saved;
}

// Walks the slots in the same order as GetSaveData and skips the same empty ones, so the n-th
// index belongs to the n-th saved item: slots 0 and 2 held give 0, 2 and two entries.
std::vector<int> MultipleEquippedInfo::GetSlotsIndexes() const {
    std::vector<int> indexes;
    for (const auto& [index, held] : backpackItems)
        if (held != nullptr) indexes.push_back(index);
    return indexes;
}

// Looks at blocking only: an occupied slot still counts here, and with no slots the answer is
// false.
bool MultipleEquippedInfo::CanEquip(const ItemPtr&) const {
    return std::any_of(isBlockedItems.begin(), isBlockedItems.end(), [](const auto& slot) { return !slot.second; });
}

bool MultipleEquippedInfo::IsFull() const {
    // A slot both held and blocked counts once. With 3 slots, one held and another blocked, taken
    // is 2, so not full; with no slots the result is true.
    int taken = 0;
    for (const auto& [index, held] : backpackItems)
        if (held != nullptr || CheckIsBlocked(index)) ++taken;
    return taken >= maxEquipmentSize;
}

// Replaces whatever the slot holds, blocked or not; a null item empties it and an unknown index is
// ignored.
void MultipleEquippedInfo::EquipAtIndex(const ItemPtr& item, int index) {
    auto slot = backpackItems.find(index);
    if (slot != backpackItems.end()) slot->second = item;
}

EquippedInfo::ItemPtr MultipleEquippedInfo::GetItem(int index) const {
    auto slot = backpackItems.find(index);
    return slot != backpackItems.end() ? slot->second : nullptr;
}

void MultipleEquippedInfo::Block(int index, bool isBlocked) {
    auto slot = isBlockedItems.find(index);
    if (slot != isBlockedItems.end()) slot->second = isBlocked;
}

bool MultipleEquippedInfo::CheckIsBlocked(int index) const {
    auto slot = isBlockedItems.find(index);
    return slot != isBlockedItems.end() && slot->second;
}

int MultipleEquippedInfo::LowestOccupiedIndex() const {
    for (const auto& [index, held] : backpackItems)
        if (held != nullptr) return index;
    return -1;
}

}  // namespace Combat
