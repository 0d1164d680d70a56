/*
 * Treats a list of backpacks as one container whose slots are numbered through in list order.
 * Methods that take a slot index turn it into a backpack and a local index with
 * GetBackpackForItemIndex; those that take an item find its holder with GetBackpackForItem. The
 * list order is also the order in which backpacks are offered items or asked to give them up.
 * Nothing is kept between calls; all changes happen in the backpacks and items themselves. Adding
 * an item that one of the backpacks already holds works on a fresh copy.
 */
#include "inventory/model/backpack_list_extension.hpp"

#include <algorithm>
#include <limits>

#include "inventory/model/fresh_copy.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "inventory/model/stack_cuts.hpp"

namespace Inventory {
namespace {

using Backpacks = IBackpackListExtension::Backpacks;
using ItemPtr = IBackpack::ItemPtr;

constexpr long long kIntMax = std::numeric_limits<int>::max();

// Totals over several backpacks are summed in long long and pinned to the int range here instead
// of overflowing.
int Clamp(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), kIntMax));
}

void Append(IBackpack::Items& to, const IBackpack::Items& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

// With the flag set, each backpack's part is padded with nulls up to its slot count, so the next
// part starts at its own slot offset: 2 items in 3 slots give one null, and the next backpack
// begins at index 3. A part that is already long enough is not cut.
IBackpack::Items IBackpackListExtension::GetStackableItemsNonCached(const Backpacks& backpacks,
                                                                    bool shouldSetNullOnEmptyItems) {
    Items items;
    for (const IBackpack* backpack : backpacks) {
        Items part = backpack->StackedBackpackItemsNonCached();
        if (shouldSetNullOnEmptyItems && part.size() < static_cast<std::size_t>(std::max(backpack->MaxSlotsCount(), 0)))
            part.resize(static_cast<std::size_t>(backpack->MaxSlotsCount()));
        Append(items, part);
    }
    return items;
}

int IBackpackListExtension::GetMaxSlotsCount(const Backpacks& backpacks) {
    long long sum = 0;
    for (const IBackpack* backpack : backpacks) sum += backpack->MaxSlotsCount();
    return Clamp(sum);
}

// Subtracts the slot counts passed so far: with backpacks of 5 and 10 slots, index 7 becomes local
// index 2 in the second. An index past the last slot gives null and -1.
IBackpack* IBackpackListExtension::GetBackpackForItemIndex(const Backpacks& backpacks, int itemIndex,
                                                           int& itemIndexInBackpack) {
    long long offset = 0;
    for (IBackpack* backpack : backpacks) {
        const long long local = itemIndex - offset;
        if (local < backpack->MaxSlotsCount()) {
            itemIndexInBackpack = static_cast<int>(local);
            return backpack;
        }
        offset += backpack->MaxSlotsCount();
    }
    itemIndexInBackpack = -1;
    return nullptr;
}

IBackpack* IBackpackListExtension::GetBackpackForItem(const Backpacks& backpacks, const IBackpackItem& item,
                                                      int& itemIndexInBackpack) {
    for (IBackpack* backpack : backpacks)
        if (backpack->Contain(item, itemIndexInBackpack)) return backpack;
    itemIndexInBackpack = -1;
    return nullptr;
}

// Works in two passes, so stacks already present in any backpack are filled before a new slot is
// opened in the first. Returns true only when nothing is left; otherwise part may have been added,
// with notAddedAmount holding the rest. A null item reports 0 left.
bool IBackpackListExtension::TryAddItem(const Backpacks& backpacks, const ItemPtr& backpackItem, int& notAddedAmount,
                                        Items& items) {
    items.clear();
    notAddedAmount = 0;
    if (!backpackItem) return false;
    int amount = backpackItem->Amount();
    notAddedAmount = amount;
    if (amount < 1) return false;
    // The same object must not sit in two slots, so an item already held is added as a copy.
    ItemPtr work = IsHeldBy(backpacks, backpackItem.get()) ? FreshCopyWith(*backpackItem, amount) : backpackItem;
    if (!work) return false;
    StackCuts cuts;
    // Each exit after this point goes through here, because the cuts have to be settled before the
    // rest is reported.
    auto finish = [&] {
        cuts.Settle(amount);
        notAddedAmount = amount;
        return amount < 1;
    };
    for (IBackpack* backpack : backpacks) {
        Items added;
        const bool all = backpack->TryAddItemOnlyInStackable(work, amount, added, cuts);
        Append(items, added);
        if (all) return finish();
    }
    for (IBackpack* backpack : backpacks) {
        // A backpack may have stored work itself and taken only part of the amount; the next one
        // then needs its own object carrying the rest.
        if (IsHeldBy(backpacks, work.get())) work = FreshCopyWith(*work, amount);
        if (!work) break;
        Items added;
        const bool all = backpack->TryAddItemWithStackableCheck(work, amount, added, cuts);
        Append(items, added);
        if (all) return finish();
    }
    return finish();
}

bool IBackpackListExtension::TryAddItemOnExistedItem(const Backpacks& backpacks, const ItemPtr& existedItem, int amount,
                                                     int& leftAmount) {
    // Set up front, so an empty list reports the whole amount as left.
    leftAmount = amount;
    for (IBackpack* backpack : backpacks)
        if (backpack->TryAddItemInExistedItem(existedItem, amount, leftAmount)) return true;
    return false;
}

// A trial run that moves nothing: it lays the source's items and then the targets' into imagined
// slots, merging stacks of the same key, and compares the slots used with the targets' total. On
// failure all slots are used up, so freeSpaceAfterTransfer is 0.
bool IBackpackListExtension::CanTransferItemsTo(const IBackpack& from, const Backpacks& to,
                                                int& freeSpaceAfterTransfer) {
    long long capacity = 0;
    for (const IBackpack* backpack : to) capacity += std::max(backpack->MaxSlotsCount(), 0);
    struct Pair {
        std::string key;
        long long amount;
    };
    std::vector<Pair> pairs;
    bool canTransfer = true;
    auto open = [&](const std::string& key, long long amount) {
        if (static_cast<long long>(pairs.size()) < capacity) {
            pairs.push_back({key, amount});
            return true;
        }
        canTransfer = false;
        return false;
    };
    auto visit = [&](const ItemPtr& item, StorageType storageType) {
        const std::string key = item->Key();
        const long long amount = item->Amount();
        auto* stackable = dynamic_cast<IStackableItem*>(item.get());
        if (stackable == nullptr) {
            // One slot per piece, as the add places them.
            for (long long piece = 0; piece < std::max(amount, 1LL); ++piece)
                if (!open(key, 1)) return;
            return;
        }
        // A limit of at least 1 keeps the loop below advancing.
        const long long limit = std::max(stackable->GetStackByStorage(storageType), 1);
        long long rest = amount;
        // Tops up slots of the same key first. With limit 10, a slot of 7 and a new stack of 8, 3
        // go into that slot and the remaining 5 open another.
        for (Pair& pair : pairs) {
            if (rest < 1) break;
            if (pair.key != key) continue;
            const long long d = std::min(rest, limit - pair.amount);
            // A slot filled under another storage type's higher limit can be above this one; it is
            // skipped, not reduced.
            if (d <= 0) continue;
            pair.amount += d;
            rest -= d;
        }
        // A rest above the limit takes one slot per limit-sized part.
        while (rest >= 1) {
            const long long part = std::min(rest, limit);
            if (!open(key, part)) return;
            rest -= part;
        }
    };
    from.VisitAllItems([&](const ItemPtr& item) { visit(item, from.StorageType()); });
    for (const IBackpack* backpack : to) {
        backpack->VisitAllItems([&](const ItemPtr& item) { visit(item, backpack->StorageType()); });
        if (!canTransfer) break;
    }
    freeSpaceAfterTransfer = Clamp(capacity - static_cast<long long>(pairs.size()));
    return canTransfer;
}

bool IBackpackListExtension::HasItemAtIndex(const Backpacks& backpacks, int globalIndex) {
    int local = -1;
    IBackpack* backpack = GetBackpackForItemIndex(backpacks, globalIndex, local);
    return backpack != nullptr && backpack->HasItemAtIndex(local);
}

bool IBackpackListExtension::TryReplaceItem(const Backpacks& backpacks, const ItemPtr& backpackItem,
                                            int replacedItemIndex, ItemPtr& replacedItem) {
    replacedItem = nullptr;
    int local = -1;
    IBackpack* target = GetBackpackForItemIndex(backpacks, replacedItemIndex, local);
    if (target == nullptr) return false;
    // An item already held is never placed a second time: the call succeeds only if it is in the
    // wanted slot already, and changes nothing either way.
    if (backpackItem) {
        int heldIndex = -1;
        if (IBackpack* holder = GetBackpackForItem(backpacks, *backpackItem, heldIndex))
            return holder == target && heldIndex == local;
    }
    return target->TryReplaceItem(backpackItem, local, replacedItem);
}

bool IBackpackListExtension::TrySwapItems(const Backpacks& backpacks, const IBackpackItem& item1, int newSlotIndex) {
    int source = -1;
    IBackpack* from = GetBackpackForItem(backpacks, item1, source);
    int target = -1;
    IBackpack* to = GetBackpackForItemIndex(backpacks, newSlotIndex, target);
    if (from == nullptr || to == nullptr) return false;
    if (from == to) return from->TrySwapItems(item1, target);
    // The item's slot takes the displaced item back: a slot past its
    // container's capacity (the capacity shrank) cannot, so the swap is
    // refused before anything moves.
    if (source >= from->MaxSlotsCount()) return false;
    // This pointer keeps the item at hand while its slot is overwritten.
    const ItemPtr moved = from->AllSaveItems()[source].BackpackItem();
    ItemPtr displaced;
    // The target goes first because it may refuse, and then nothing has changed. Only afterwards
    // does the displaced item, or null from an empty slot, overwrite the source slot.
    if (!to->TryReplaceItem(moved, target, displaced)) return false;
    ItemPtr back;
    from->TryReplaceItem(displaced, source, back);
    return true;
}

// Offers the item with its whole amount to each backpack in turn until one takes it; it is not
// split between them.
bool IBackpackListExtension::TryAddItemWithOutStackableCheck(const Backpacks& backpacks, const ItemPtr& backpackItem) {
    if (!backpackItem) return false;
    const ItemPtr work =
        IsHeldBy(backpacks, backpackItem.get()) ? FreshCopyWith(*backpackItem, backpackItem->Amount()) : backpackItem;
    if (!work) return false;
    for (IBackpack* backpack : backpacks)
        if (backpack->TryAddItemWithoutStackableCheck(work)) return true;
    return false;
}

bool IBackpackListExtension::CanAddItem(const Backpacks& backpacks, const IBackpackItem& backpackItem) {
    return CanAddItem(backpacks, backpackItem.Key());
}

// One willing backpack is enough and no amount is passed on, so true does not promise that a whole
// stack fits.
bool IBackpackListExtension::CanAddItem(const Backpacks& backpacks, const std::string& backpackItemKey) {
    return std::any_of(backpacks.begin(), backpacks.end(),
                       [&](const IBackpack* backpack) { return backpack->CanAddItem(backpackItemKey); });
}

// Counts by key, so other stacks with the item's key are included.
void IBackpackListExtension::ContainItem(const Backpacks& backpacks, const IBackpackItem& item, int& amount) {
    long long total = 0;
    for (const IBackpack* backpack : backpacks) total += backpack->GetAmount(item.Key());
    amount = Clamp(total);
}

// Removes only from the backpack that holds the item; unlike the overload by key, it does not go
// on to the others.
bool IBackpackListExtension::TryRemoveItem(const Backpacks& backpacks, const IBackpackItem& item, int& amount,
                                           bool shouldLeftEmptySlot) {
    int index = -1;
    IBackpack* backpack = GetBackpackForItem(backpacks, item, index);
    return backpack != nullptr && backpack->TryRemoveItem(item, amount, shouldLeftEmptySlot);
}

// The amount falls as backpacks give up items; what remains in it at the end could not be removed.
void IBackpackListExtension::TryRemoveItem(const Backpacks& backpacks, const std::string& key, int& amount) {
    for (IBackpack* backpack : backpacks) {
        if (amount < 1) return;
        backpack->TryRemoveItem(key, amount);
    }
}

bool IBackpackListExtension::DivideItemStack(const Backpacks& backpacks, const IBackpackItem& item) {
    int index = -1;
    IBackpack* holder = GetBackpackForItem(backpacks, item, index);
    if (holder == nullptr) return false;
    // Fetched before the split, as the last step may have to give the amount back through it.
    const ItemPtr stack = holder->AllSaveItems()[index].BackpackItem();
    ItemPtr outOfSpaceItem;
    if (!holder->DivideItemStack(item, outOfSpaceItem)) return false;
    // No item handed out means the split-off part found a slot in the holder itself.
    if (!outOfSpaceItem) return true;
    for (IBackpack* backpack : backpacks)
        if (backpack->TryAddItemWithoutStackableCheck(outOfSpaceItem)) return true;
    // No room anywhere: the split-off part goes back onto its stack.
    stack->SetAmount(stack->Amount() + outOfSpaceItem->Amount());
    // The stack is whole again: 9 divided into 5 and 4, with the 4 refused everywhere, is back at
    // 9.
    return false;
}

bool IBackpackListExtension::IsHeldBy(const Backpacks& backpacks, const IBackpackItem* item) {
    if (item == nullptr) return false;
    int index = -1;
    for (const IBackpack* backpack : backpacks)
        if (backpack->Contain(*item, index)) return true;
    return false;
}

bool IBackpackListExtension::AnyFreeSlots(const Backpacks& backpacks) {
    return std::any_of(backpacks.begin(), backpacks.end(),
                       [](const IBackpack* backpack) { return backpack->FreeSlotsCount() > 0; });
}

void IBackpackListExtension::ClearItems(const Backpacks& backpacks) {
    for (IBackpack* backpack : backpacks) backpack->ClearItems();
}

}  // namespace Inventory
