/*
 * Keeps items in a list of slots that may have empty ones between them, and adds, removes, splits,
 * merges, moves and saves stacks in it. An add tops up the stacks of the same key first and opens
 * new slots only for the rest; the caller's amount counts down to what found no place. Items are
 * told apart by object, not by key, so a method that is handed an object already in a slot places
 * a fresh copy instead. Removals and loading close gaps, so a slot index holds only until the next
 * change. Load fills the list at construction, and Save writes it back together with the entries
 * that could not be read.
 */
#include "inventory/containers/simple_backpack.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/fresh_copy.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/stack_cuts.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"

namespace Inventory {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// Null for an item that does not stack. The const_cast lets const queries such as CanAddItem ask a
// held item for its limit.
IStackableItem* Stackable(const IBackpackItem& item) {
    return dynamic_cast<IStackableItem*>(const_cast<IBackpackItem*>(&item));
}

// a + b without overflow, for totals of amounts.
int SaturatingAdd(int a, int b) {
    // The sum is formed in 64 bits and then clamped: 2,000,000,000 + 2,000,000,000 gives
    // 2,147,483,647 instead of a negative total.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > kIntMax) return kIntMax;
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

BackpackSavedObject SlotOf(IBackpack::ItemPtr item) {
    BackpackSavedObject slot;
    slot.SetValue(std::move(item));
    return slot;
}

}  // namespace

SimpleBackpack::SimpleBackpack(const BackpackInfo& info) : data_(std::make_shared<Data>()) { data_->info = info; }

SimpleBackpack::SimpleBackpack(std::string saveKey, const BackpackInfo& info)
    : saveKey_(std::move(saveKey)), data_(std::make_shared<Data>()) {
    data_->info = info;
    Load();
}

int SimpleBackpack::MaxSlotsCount() const {
    // An unlimited container reports its present list length, so the index checks of
    // TryReplaceItem and TrySwapItems accept only slots that exist already.
    if (data_->info.isInfinityIncrementSlots)
        return static_cast<int>(std::min<std::size_t>(data_->slots.size(), kIntMax));
    return data_->info.maxSlotsCount;
}

int SimpleBackpack::FreeSlotsCount() const {
    if (data_->info.isInfinityIncrementSlots) return kIntMax;
    // Negative when the container holds more than its capacity, as after Resize: 5 items with a
    // capacity of 3 give -2. Callers therefore test for less than 1, not for 0.
    const long long free = static_cast<long long>(data_->info.maxSlotsCount) - NotNullItemsCount();
    return static_cast<int>(std::max<long long>(free, std::numeric_limits<int>::min()));
}

int SimpleBackpack::NotNullItemsCount() const {
    int count = 0;
    for (const BackpackSavedObject& slot : data_->slots)
        if (slot.BackpackItem()) ++count;
    return count;
}

int SimpleBackpack::NotNullNonCachedItemsCount() const {
    // Counts distinct keys, not slots: two stacks of one key count once.
    std::set<std::string> keys;
    for (const BackpackSavedObject& slot : data_->slots)
        if (slot.BackpackItem()) keys.insert(slot.BackpackItem()->Key());
    return static_cast<int>(keys.size());
}

IBackpack::Items SimpleBackpack::StackedBackpackItemsNonCached() const {
    Items items;
    items.reserve(data_->slots.size());
    // Position in the result equals slot index, so empty slots appear as null and callers must
    // test for it. The pointers are the held objects themselves: changing an amount through them
    // changes the container.
    for (const BackpackSavedObject& slot : data_->slots) items.push_back(slot.BackpackItem());
    return items;
}

// One entry per key, summed on a clone of the key's first stack, so the held stacks keep their
// amounts: stacks of 30 and 20 give one item of 50. An item whose clone fails is left out, and the
// next stack of its key is tried instead.
IBackpack::Items SimpleBackpack::AllItemsNonCached() const {
    Items merged;
    for (const BackpackSavedObject& slot : data_->slots) {
        const ItemPtr& item = slot.BackpackItem();
        if (!item) continue;
        auto same =
            std::find_if(merged.begin(), merged.end(), [&](const ItemPtr& copy) { return copy->Key() == item->Key(); });
        if (same != merged.end()) {
            (*same)->SetAmount(SaturatingAdd((*same)->Amount(), item->Amount()));
        } else if (ItemPtr copy = item->Clone()) {
            merged.push_back(std::move(copy));
        }
    }
    return merged;
}

// Compares addresses, so two stacks of the same key are different items here. The other methods
// rely on this to keep one object from sitting in two slots.
int SimpleBackpack::IndexOf(const IBackpackItem* item) const {
    if (item == nullptr) return -1;
    for (std::size_t i = 0; i < data_->slots.size(); ++i)
        if (data_->slots[i].BackpackItem().get() == item) return static_cast<int>(i);
    return -1;
}

int SimpleBackpack::LimitOf(IBackpackItem& item) const {
    IStackableItem* stackable = Stackable(item);
    // The limit depends on this container's storage type, so the same item may stack higher
    // elsewhere. An item that does not stack has limit 1.
    return stackable == nullptr ? 1 : stackable->GetStackByStorage(storageType_);
}

// Does not check the capacity: callers ask FreeSlotsCount first. With a free slot and no gap the
// list is shorter than the capacity, so the append stays within it.
void SimpleBackpack::Place(const ItemPtr& item) {
    for (BackpackSavedObject& slot : data_->slots) {
        if (!slot.BackpackItem()) {
            slot.SetValue(item);
            return;
        }
    }
    data_->slots.push_back(SlotOf(item));
}

bool SimpleBackpack::Contain(const std::string& key, int& amount) const {
    bool found = false;
    int total = 0;
    for (const BackpackSavedObject& slot : data_->slots) {
        if (!slot.BackpackItem() || slot.BackpackItem()->Key() != key) continue;
        found = true;
        total = SaturatingAdd(total, slot.BackpackItem()->Amount());
    }
    // Adds to the caller's value rather than replacing it, and leaves it alone when the key is
    // absent; GetAmount therefore starts from 0.
    if (found) amount = SaturatingAdd(amount, total);
    return found;
}

bool SimpleBackpack::Contain(const IBackpackItem& item, int& itemIndex) const {
    itemIndex = IndexOf(&item);
    return itemIndex >= 0;
}

int SimpleBackpack::GetAmount(const std::string& key) const {
    int amount = 0;
    Contain(key, amount);
    return amount;
}

bool SimpleBackpack::TryAddItemOnlyInStackable(const ItemPtr& item, int& amount, Items& addedItems) {
    StackCuts cuts;
    TryAddItemOnlyInStackable(item, amount, addedItems, cuts);
    // Settling the cuts can change the amount, so the answer is taken from the amount afterwards
    // and not from the inner call.
    cuts.Settle(amount);
    return amount < 1;
}

// Fills existing stacks only and never opens a slot. The caller owns the journal and must settle
// it once its whole add is over, because surplus cut here may still find a new slot later in that
// add.
bool SimpleBackpack::TryAddItemOnlyInStackable(const ItemPtr& item, int& amount, Items& addedItems, StackCuts& cuts) {
    addedItems.clear();
    if (!item || Stackable(*item) == nullptr) return false;
    const int limit = LimitOf(*item);
    if (limit < 1) return false;
    const std::string key = item->Key();
    for (BackpackSavedObject& slot : data_->slots) {
        const ItemPtr& stack = slot.BackpackItem();
        if (!stack || stack->Key() != key) continue;
        const int have = stack->Amount();
        if (have > limit) {
            // The surplus joins the amount to place; the journal brings back
            // what the add cannot place.
            const int cut = std::min(have - limit, kIntMax - std::max(amount, 0));
            // With limit 10, a stack of 14 and 5 to place, the stack drops to 10, the amount rises
            // to 9 and the journal notes 4. The cut is capped so that the amount cannot overflow,
            // which can leave a huge stack above its limit.
            stack->SetAmount(have - cut);
            amount += cut;
            cuts.Add(stack, cut);
            continue;
        }
        const int transfer = std::min(limit - have, amount);
        // The loop goes on even when nothing is left to place, so later stacks above the limit are
        // still cut.
        if (transfer <= 0) continue;
        stack->SetAmount(have + transfer);
        amount -= transfer;
        addedItems.push_back(stack);
    }
    return amount < 1;
}

bool SimpleBackpack::TryAddItemWithStackableCheck(const ItemPtr& item, int& amount, Items& addedItems) {
    StackCuts cuts;
    bool placed = TryAddItemWithStackableCheck(item, amount, addedItems, cuts);
    // Without cuts the inner answer stands. Recomputing it then would turn the refusal of an
    // amount below 1 into a success.
    if (!cuts.Empty()) {
        cuts.Settle(amount);
        placed = amount < 1;
    }
    return placed;
}

bool SimpleBackpack::TryAddItemWithStackableCheck(const ItemPtr& item, int& amount, Items& addedItems,
                                                  StackCuts& cuts) {
    addedItems.clear();
    if (!item || amount < 1) return false;
    // An object this container holds stays as it is: the add places a copy.
    ItemPtr work = IndexOf(item.get()) >= 0 ? FreshCopyWith(*item, item->Amount()) : item;
    if (!work) return false;
    // With limit 10, 25 pieces and one stack of 7, the top-up takes 3 and the loop below opens
    // slots of 10, 10 and 2.
    if (TryAddItemOnlyInStackable(work, amount, addedItems, cuts)) return true;
    const bool isStackable = Stackable(*work) != nullptr;
    while (true) {
        // What was placed so far stays placed; the caller reads the rest from the amount.
        if (FreeSlotsCount() < 1) return false;
        if (isStackable) {
            // The chunk is at least 1: a limit of 0 would otherwise make chunks of 0 and the loop
            // would never end.
            const int chunk = std::min(std::max(LimitOf(*work), 1), amount);
            // When the caller's object is used directly, its amount changes here although only a
            // copy enters the slot.
            work->SetAmount(chunk);
            ItemPtr copy = FreshCopyWith(*work, chunk);
            if (!copy) return false;
            Place(copy);
            addedItems.push_back(copy);
            amount -= chunk;
        } else {
            work->SetAmount(1);
            // An item that does not stack goes in as the object itself, one piece per slot;
            // further pieces are copies.
            Place(work);
            addedItems.push_back(work);
            amount -= 1;
        }
        if (amount < 1) return true;
        // The next piece needs an object of its own, since the current one may now sit in a slot.
        work = FreshCopyWith(*work, amount);
        if (!work) return false;
    }
}

// Adds a batch without searching all the slots again for each item. An item that does not fit
// makes the answer false but does not stop the batch, because later items may still top up a
// stack; how much was left over is not reported.
bool SimpleBackpack::TryAddItemsWithStackableCheck(const Items& items) {
    // What the adds one by one look up in every slot is found once and kept
    // up to date: the stacks of each key in the order the top-up fills them
    // (all before the cursor are full), the objects held, the number of
    // occupied slots and the first empty slot.
    struct KeyStacks {
        std::vector<std::size_t> slots;
        // Number of leading entries of the list above that are full; the top-up starts at this
        // one.
        std::size_t full = 0;
    };
    std::unordered_map<std::string, KeyStacks> byKey;
    std::unordered_set<const IBackpackItem*> held;
    long long occupied = 0;
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const ItemPtr& stack = data_->slots[i].BackpackItem();
        if (!stack) continue;
        ++occupied;
        held.insert(stack.get());
        if (Stackable(*stack) == nullptr) continue;
        // The scan has changed nothing up to this point, so the whole batch can still switch to
        // single adds.
        if (stack->Amount() > LimitOf(*stack)) {
            // A stack above its limit is cut by the top-up, which the adds
            // one by one do as they always do.
            bool placed = true;
            for (const ItemPtr& item : items) {
                if (!item || item->Amount() < 1) continue;
                int amount = item->Amount();
                Items added;
                // The add stands before the && so that it runs even after an earlier item has
                // failed.
                placed = TryAddItemWithStackableCheck(item, amount, added) && placed;
            }
            return placed;
        }
        byKey[stack->Key()].slots.push_back(i);
    }
    std::size_t firstEmpty = 0;
    // Returns the index of the slot it filled. On an append that is the old list length, where the
    // cursor stopped. The cursor never has to go back, since no slot is emptied during the batch.
    const auto place = [&](const ItemPtr& item) {
        while (firstEmpty < data_->slots.size() && data_->slots[firstEmpty].BackpackItem()) ++firstEmpty;
        if (firstEmpty < data_->slots.size())
            data_->slots[firstEmpty].SetValue(item);
        else
            data_->slots.push_back(SlotOf(item));
        ++occupied;
        held.insert(item.get());
        return firstEmpty;
    };
    // The same answer as FreeSlotsCount() >= 1, from the running count instead of a new pass over
    // the slots.
    const auto hasFreeSlot = [&] {
        return data_->info.isInfinityIncrementSlots || static_cast<long long>(data_->info.maxSlotsCount) > occupied;
    };

    bool placedAll = true;
    for (const ItemPtr& item : items) {
        if (!item || item->Amount() < 1) continue;
        int amount = item->Amount();
        // Placed objects join the held set, so an object that does not stack and is listed twice
        // enters the second time as a copy.
        ItemPtr work = held.contains(item.get()) ? FreshCopyWith(*item, item->Amount()) : item;
        if (!work) {
            placedAll = false;
            continue;
        }
        const bool isStackable = Stackable(*work) != nullptr;
        const int limit = LimitOf(*work);
        KeyStacks* stacks = isStackable ? &byKey[work->Key()] : nullptr;
        if (isStackable && limit >= 1) {
            for (std::size_t k = stacks->full; k < stacks->slots.size() && amount > 0; ++k) {
                const ItemPtr& stack = data_->slots[stacks->slots[k]].BackpackItem();
                const int transfer = std::min(limit - stack->Amount(), amount);
                if (transfer > 0) {
                    stack->SetAmount(stack->Amount() + transfer);
                    amount -= transfer;
                }
                // The cursor passes a stack only when all before it are full. With limit 10,
                // stacks of 4 and 10 and 8 to place, the first becomes 10 and the cursor goes to
                // 1, then the second is found full and it goes to 2.
                if (stack->Amount() >= limit && k == stacks->full) ++stacks->full;
            }
        }
        while (amount > 0) {
            if (!hasFreeSlot()) {
                placedAll = false;
                break;
            }
            if (isStackable) {
                const int chunk = std::min(std::max(limit, 1), amount);
                work->SetAmount(chunk);
                ItemPtr copy = FreshCopyWith(*work, chunk);
                if (!copy) {
                    placedAll = false;
                    break;
                }
                // The new stack may fill a gap ahead of older stacks of its key, so this list need
                // not follow slot order. That does no harm: a slot is opened only after the top-up
                // has used the room in the older stacks.
                stacks->slots.push_back(place(copy));
                // With limit 10 and 25 new pieces the cursor passes the two stacks of 10 and stops
                // at the one of 5, which the next item of the key then tops up.
                if (chunk >= limit && stacks->full + 1 == stacks->slots.size()) ++stacks->full;
                amount -= chunk;
            } else {
                work->SetAmount(1);
                place(work);
                amount -= 1;
            }
            if (amount < 1) break;
            work = FreshCopyWith(*work, amount);
            if (!work) {
                placedAll = false;
                break;
            }
        }
    }
    return placedAll;
}

bool SimpleBackpack::TryAddItemWithStackableCheck(const std::string& key, int& amount, Items& items) {
    items.clear();
    ItemPtr item = ItemsFactory::CreateBackPackItem(key, amount, "", false);
    // The amount is untouched when the key yields no item.
    if (!item) return false;
    return TryAddItemWithStackableCheck(item, amount, items);
}

// Tops up exactly the given held stack and answers true even for a part: limit 10, a stack of 8
// and an amount of 5 give a stack of 10 and 3 left. A full stack, or one above its limit, is
// refused and not cut.
bool SimpleBackpack::TryAddItemInExistedItem(const ItemPtr& existedItem, int amount, int& leftAmount) {
    leftAmount = amount;
    if (!existedItem || Stackable(*existedItem) == nullptr || IndexOf(existedItem.get()) < 0) return false;
    const int have = existedItem->Amount();
    const int transfer = std::min(LimitOf(*existedItem) - have, amount);
    if (transfer <= 0) return false;
    existedItem->SetAmount(have + transfer);
    leftAmount -= transfer;
    return true;
}

// Puts the whole amount into one slot whatever the stack limit says. A stack above its limit can
// arise this way, and a later top-up of that key cuts it.
bool SimpleBackpack::TryAddItemWithoutStackableCheck(const ItemPtr& item) {
    if (!item || FreeSlotsCount() < 1) return false;
    ItemPtr placed = IndexOf(item.get()) >= 0 ? FreshCopyWith(*item, item->Amount()) : item;
    if (!placed) return false;
    Place(placed);
    return true;
}

void SimpleBackpack::ClearEmptySlots() {
    std::erase_if(data_->slots, [](const BackpackSavedObject& slot) { return !slot.BackpackItem(); });
}

// Refuses an occupied slot. Closing an empty one moves every later item one index down.
void SimpleBackpack::CloseEmptySlot(int index) {
    if (index < 0 || index >= static_cast<int>(data_->slots.size()) || data_->slots[index].BackpackItem()) return;
    data_->slots.erase(data_->slots.begin() + index);
}

bool SimpleBackpack::TryReplaceItem(const ItemPtr& item, int replacedItemIndex, ItemPtr& replacedItem) {
    replacedItem = nullptr;
    if (replacedItemIndex < 0 || replacedItemIndex >= MaxSlotsCount()) return false;
    const int held = IndexOf(item.get());
    // A held item succeeds only at its own index, and nothing moves; placing it elsewhere would
    // put one object into two slots. TrySwapItems is the way to move it.
    if (held >= 0) return held == replacedItemIndex;
    Slots& slots = data_->slots;
    while (slots.size() <= static_cast<std::size_t>(replacedItemIndex)) slots.emplace_back();
    // The list has been padded with empty slots up to the index, so the old content may be null. A
    // null new item empties the slot and hands out what it held.
    replacedItem = slots[replacedItemIndex].BackpackItem();
    slots[replacedItemIndex].SetValue(item);
    return true;
}

bool SimpleBackpack::CanAddItem(const IBackpackItem& item) const { return CanAddItem(item.Key()); }

bool SimpleBackpack::CanAddItem(const std::string& itemKey) const {
    // A list shorter than the capacity has room for a new slot. The clamp to 0 keeps a negative
    // capacity from becoming a huge unsigned number.
    if (data_->slots.size() < static_cast<std::size_t>(std::max(MaxSlotsCount(), 0))) return true;
    for (const BackpackSavedObject& slot : data_->slots) {
        const ItemPtr& item = slot.BackpackItem();
        if (!item) return true;
        if (item->Key() == itemKey && Stackable(*item) != nullptr && item->Amount() < LimitOf(*item)) return true;
    }
    return false;
}

// Only the number changes: items beyond a lowered capacity stay until FixItemsCountBySize takes
// them out.
void SimpleBackpack::Resize(int maxCount) { data_->info.maxSlotsCount = maxCount; }

bool SimpleBackpack::TryRemoveItem(const IBackpackItem& item, int& amount, bool canLeftEmptySpace) {
    const int index = IndexOf(&item);
    if (index < 0) return false;
    // Held by value so that the object outlives its slot, which may be erased below.
    const ItemPtr stack = data_->slots[index].BackpackItem();
    const int taken = std::max(std::min(stack->Amount(), amount), 0);
    stack->SetAmount(stack->Amount() - taken);
    // True means the item was found, not that all was taken: removing 8 from a stack of 5 takes 5
    // and leaves the amount at 3.
    amount -= taken;
    if (stack->Amount() >= 1) return true;
    // Keeping the emptied slot preserves the indexes of the items after it; erasing it moves them
    // down by one.
    if (canLeftEmptySpace)
        data_->slots[index].SetValue(nullptr);
    else
        data_->slots.erase(data_->slots.begin() + index);
    return true;
}

void SimpleBackpack::TryRemoveItem(const std::string& key, int& amount) {
    Items emptied;
    TryRemoveItem(key, amount, emptied);
}

// Takes from the last stack backwards: stacks of 10 and 4 with 6 to remove lose the 4 entirely and
// become one of 8. Each round either uses up the amount or erases a stack, so the loop ends.
// Emptied stacks are appended to the caller's list, which is not cleared, and the amount keeps
// what was missing.
void SimpleBackpack::TryRemoveItem(const std::string& key, int& amount, Items& emptiedItems) {
    Slots& slots = data_->slots;
    while (amount >= 1) {
        auto last = std::find_if(slots.rbegin(), slots.rend(), [&](const BackpackSavedObject& slot) {
            return slot.BackpackItem() && slot.BackpackItem()->Key() == key;
        });
        if (last == slots.rend()) return;
        const ItemPtr stack = last->BackpackItem();
        const int taken = std::max(std::min(stack->Amount(), amount), 0);
        stack->SetAmount(stack->Amount() - taken);
        amount -= taken;
        if (stack->Amount() < 1) {
            // A reverse iterator's base() points one element past it, so it is advanced once to
            // erase the slot that was found.
            slots.erase(std::next(last).base());
            emptiedItems.push_back(stack);
        }
    }
}

int SimpleBackpack::TryRemoveItem(const std::string& key) {
    int removed = 0;
    Slots& slots = data_->slots;
    // Runs from the back so that an erase does not shift the slots still to be visited.
    for (std::size_t i = slots.size(); i-- > 0;) {
        const ItemPtr& item = slots[i].BackpackItem();
        if (!item || item->Key() != key) continue;
        removed = SaturatingAdd(removed, item->Amount());
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return removed;
}

bool SimpleBackpack::DivideItemStack(const IBackpackItem& item, ItemPtr& outOfSpaceItem) {
    outOfSpaceItem = nullptr;
    const int i = IndexOf(&item);
    if (i < 0) return false;
    Slots& slots = data_->slots;
    const ItemPtr stack = slots[i].BackpackItem();
    const int n = stack->Amount();
    if (n < 2) return false;
    // The copy takes the smaller half: 7 splits into a copy of 3 and a remaining stack of 4.
    ItemPtr copy = FreshCopyWith(*stack, n / 2);
    if (!copy) return false;
    stack->SetAmount(n - n / 2);
    if (FreeSlotsCount() < 1) {
        // The stack has already been halved, so the caller must keep this copy or its pieces are
        // lost.
        outOfSpaceItem = copy;
        return true;
    }
    // The new half should sit right after the stack, so the nearest gap is moved there instead of
    // growing the list. Erasing a gap on the left shifts the stack to i - 1, which makes i the
    // place behind it: [empty, A, B] becomes [A, copy, B].
    for (int e = i - 1; e >= 0; --e) {
        if (slots[e].BackpackItem()) continue;
        slots.erase(slots.begin() + e);
        slots.insert(slots.begin() + i, SlotOf(copy));
        return true;
    }
    // A gap on the right leaves the stack at i, so the copy goes to i + 1: [A, B, empty] becomes
    // [A, copy, B].
    for (std::size_t e = static_cast<std::size_t>(i) + 1; e < slots.size(); ++e) {
        if (slots[e].BackpackItem()) continue;
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(e));
        slots.insert(slots.begin() + i + 1, SlotOf(copy));
        return true;
    }
    // No gap at all: the list grows by one, which the free slot checked above allows.
    slots.insert(slots.begin() + i + 1, SlotOf(copy));
    return true;
}

void SimpleBackpack::ClearItems() { data_->slots.clear(); }

bool SimpleBackpack::HasNotFullStack(const std::string& itemKey, ItemPtr& backpackItem) const {
    backpackItem = nullptr;
    bool limitKnown = false;
    int limit = 0;
    for (const BackpackSavedObject& slot : data_->slots) {
        const ItemPtr& item = slot.BackpackItem();
        if (!item || item->Key() != itemKey) continue;
        if (!limitKnown) {
            // Looked up at the first match only: an absent key costs no lookup, and further stacks
            // reuse the limit.
            limit = BackpackSettings::GetStacks(itemKey, storageType_);
            limitKnown = true;
        }
        if (item->Amount() < limit) {
            backpackItem = item;
            return true;
        }
    }
    return false;
}

bool SimpleBackpack::IsRemovingItemsWillFreeSlot(const std::vector<ItemData>& itemDatas) const {
    for (const ItemData& data : itemDatas) {
        for (const BackpackSavedObject& slot : data_->slots) {
            const ItemPtr& item = slot.BackpackItem();
            if (!item || item->Key() != data.itemKey) continue;
            // Each entry is compared with the first stack of its key alone: a stack of 5 is freed
            // by removing 5 but not by removing 4.
            if (item->Amount() <= data.itemAmount) return true;
            break;
        }
    }
    return false;
}

// Rebuilds the container by adding every stack to an empty list, which also closes the gaps: with
// limit 10, stacks of 4, 9 and 3 become 10 and 6.
void SimpleBackpack::CombineSameItems() {
    const Slots previous = data_->slots;
    data_->slots.clear();
    Items unplaced;
    for (const BackpackSavedObject& slot : previous) {
        const ItemPtr& item = slot.BackpackItem();
        if (!item) continue;
        int amount = item->Amount();
        Items added;
        TryAddItemWithStackableCheck(item, amount, added);
        if (amount < 1) continue;
        // What did not fit again: the object itself when it was not placed,
        // else a fresh copy of the rest.
        if (IndexOf(item.get()) < 0) {
            item->SetAmount(amount);
            unplaced.push_back(item);
        } else if (ItemPtr rest = FreshCopyWith(*item, amount)) {
            unplaced.push_back(std::move(rest));
        }
    }
    // KeepItem ignores the capacity, so pieces that no longer fit are kept rather than dropped. It
    // runs last so that they take no slot from the items still being added.
    for (const ItemPtr& item : unplaced) KeepItem(item);
}

bool SimpleBackpack::TrySwapItems(const IBackpackItem& item1, int newSlotIndex) {
    if (newSlotIndex < 0 || newSlotIndex >= MaxSlotsCount()) return false;
    const int from = IndexOf(&item1);
    if (from < 0) return false;
    Slots& slots = data_->slots;
    while (slots.size() <= static_cast<std::size_t>(newSlotIndex)) slots.emplace_back();
    // Swapping with an empty slot is a plain move and leaves a gap behind.
    std::swap(slots[from], slots[newSlotIndex]);
    return true;
}

bool SimpleBackpack::HasItemAtIndex(int index) const {
    // True here means that the index is not free to use, so a negative index counts as occupied.
    if (index < 0) return true;
    // Past the list's end: a free slot up to the capacity, no slot beyond.
    if (static_cast<std::size_t>(index) >= data_->slots.size()) return index >= MaxSlotsCount();
    return data_->slots[index].BackpackItem() != nullptr;
}

void SimpleBackpack::VisitAllItems(const std::function<void(const ItemPtr&)>& action) const {
    // Walks a snapshot, so the action may add or remove items. One removed by an earlier call is
    // still visited.
    const Items items = StackedBackpackItemsNonCached();
    for (const ItemPtr& item : items)
        if (item) action(item);
}

void SimpleBackpack::FixItemsCountBySize(Items& excessItems) {
    excessItems.clear();
    // Gaps go first so that only real items count against the capacity, and no null reaches the
    // excess list.
    ClearEmptySlots();
    Slots& slots = data_->slots;
    const int max = std::max(MaxSlotsCount(), 0);
    while (slots.size() > static_cast<std::size_t>(max)) {
        // Taken from the back, so the excess comes in reverse order: capacity 3 with A to E hands
        // out E, then D.
        excessItems.push_back(slots.back().BackpackItem());
        slots.pop_back();
    }
}

// Appends past the capacity on purpose of keeping the item; a null or an object already held is
// ignored.
void SimpleBackpack::KeepItem(const ItemPtr& item) {
    if (item && IndexOf(item.get()) < 0) data_->slots.push_back(SlotOf(item));
}

// Pools the items of the targets and of this container and deals them out to the targets in their
// given order. The targets' own items come first and so get the first claim on the room; what fits
// nowhere ends up here.
void SimpleBackpack::TransferItems(const std::vector<IBackpack*>& toBackpacks) {
    Items collected;
    for (IBackpack* target : toBackpacks) {
        if (target == nullptr || target == this) continue;
        for (const ItemPtr& item : target->StackedBackpackItemsNonCached())
            if (item) collected.push_back(item);
        target->ClearItems();
    }
    for (const BackpackSavedObject& slot : data_->slots)
        if (slot.BackpackItem()) collected.push_back(slot.BackpackItem());

    // Looks for the object itself, since one object must not end up in two containers.
    auto placedInTargets = [&](const IBackpackItem* item) {
        for (IBackpack* target : toBackpacks) {
            int index = -1;
            if (target != nullptr && target != this && target->Contain(*item, index)) return true;
        }
        return false;
    };
    Items unplaced;
    for (const ItemPtr& item : collected) {
        int amount = item->Amount();
        ItemPtr work = item;
        for (IBackpack* target : toBackpacks) {
            if (target == nullptr || target == this) continue;
            // A piece one target placed itself goes on to the next as a copy.
            if (placedInTargets(work.get())) work = FreshCopyWith(*work, amount);
            if (!work) break;
            Items added;
            // The amount carries the rest to the next target: 25 pieces with limit 10 put 10 into
            // a target with one free slot, then 10 and 5 into the next.
            if (target->TryAddItemWithStackableCheck(work, amount, added)) break;
        }
        if (amount < 1) continue;
        if (work && !placedInTargets(work.get())) {
            work->SetAmount(amount);
            unplaced.push_back(work);
        } else if (ItemPtr rest = FreshCopyWith(*item, amount)) {
            unplaced.push_back(std::move(rest));
        }
    }
    // Cleared only now, after its items were dealt out; the leftovers then return even beyond the
    // capacity.
    data_->slots.clear();
    for (const ItemPtr& item : unplaced) KeepItem(item);
}

std::shared_ptr<SimpleBackpack> SimpleBackpack::Clone() const { return std::make_shared<SimpleBackpack>(*this); }

void SimpleBackpack::Save() {
    // A row that did not read at load is never written over, so its saved content survives. A
    // container without a key has nowhere to save.
    if (saveKey_.empty() || data_->keepsUnreadableRow) return;
    Slots saved;
    saved.reserve(data_->slots.size() + data_->unreadable.size());
    for (BackpackSavedObject& slot : data_->slots) {
        slot.PrepareJsonData();
        saved.push_back(slot);
    }
    // Entries that Load could not turn into items go back as they were, behind the readable ones,
    // so a save does not lose them.
    saved.insert(saved.end(), data_->unreadable.begin(), data_->unreadable.end());
    Persistence::SaveManager::StorageSavings().SetBackpackItems(saveKey_, saved);
}

// Appends to the slots, so it expects the empty container of the constructor. It checks neither
// capacity nor stack limits: a container may start overfull or with stacks above their limit.
void SimpleBackpack::Load() {
    if (saveKey_.empty()) return;
    Slots saved;
    data_->keepsUnreadableRow = !Persistence::SaveManager::StorageSavings().TryGetBackpackItems(saveKey_, saved);
    Slots& slots = data_->slots;
    std::set<std::string> unknownKeys;
    for (BackpackSavedObject& entry : saved) {
        if (entry.itemTypeName.empty()) continue;  // an empty slot: the items close up
        entry.InitializeValueFromJson();
        if (entry.BackpackItem() && entry.BackpackItem()->Amount() >= 1) {
            // An item without UI data is still loaded and kept; its key is only collected for the
            // error line, once per key.
            if (entry.BackpackItem()->BackpackUiItemData() == nullptr) unknownKeys.insert(entry.BackpackItem()->Key());
            slots.push_back(SlotOf(entry.BackpackItem()));
        } else {
            entry.SetValue(nullptr);
            data_->unreadable.push_back(std::move(entry));
        }
    }
    if (!data_->unreadable.empty()) {
        Engine::Log::Error("The container " + Engine::Log::Printable(saveKey_) + " keeps " +
                           std::to_string(data_->unreadable.size()) +
                           " saved slot(s) that name no item, do not read or hold no piece, as they were saved");
    }
    if (!unknownKeys.empty()) {
        // The first few keys are named.
        constexpr std::size_t kKeysNamed = 5;
        std::string keys;
        std::size_t named = 0;
        for (const std::string& key : unknownKeys) {
            if (named > 0) keys += ", ";
            // Stops after the fifth name: seven keys give five names followed by "...".
            if (named++ == kKeysNamed) {
                keys += "...";
                break;
            }
            keys += Engine::Log::Printable(key);
        }
        Engine::Log::Error("The container " + Engine::Log::Printable(saveKey_) + " keeps saved items of " +
                           std::to_string(unknownKeys.size()) + " key(s) that no item store holds: " + keys);
    }
}

}  // namespace Inventory
