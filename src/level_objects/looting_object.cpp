/*
 * Holds a looting object's items in a lazily created backpack and tracks its opening state. Item
 * calls are forwarded to that backpack, and OnItemsChanged follows those that report a change. The
 * opening calls update their fields before raising events, so listeners read the new state.
 */
#include "level_objects/looting_object.hpp"

#include "inventory/backpack_info.hpp"
#include "platform/time/time.hpp"

namespace LevelObjects {

LootingObject::LootingObject() = default;

LootingObject::~LootingObject() = default;

// True only during the frame in which BeginOpening ran; the initial -1, restored by Close, matches
// no frame.
bool LootingObject::IsOpeningOnThisFrame() const { return openingFrame_ == Engine::Time::frameCount(); }

void LootingObject::BeginOpening() {
    openingFrame_ = Engine::Time::frameCount();
    OnLootPreOpened.Raise(*this);
}

void LootingObject::Open() {
    isOpened_ = true;
    wasOpenedOnce_ = true;
    OnLootOpened.Raise(*this);
}

void LootingObject::Close() {
    isOpened_ = false;
    openingFrame_ = -1;
}

// Const getters can also trigger the creation, hence the mutable member. maxChestSlots is read at
// that moment, so later changes to it do not resize the container.
Inventory::SimpleBackpack& LootingObject::Container() const {
    if (!container_)
        container_ = std::make_unique<Inventory::SimpleBackpack>(Inventory::BackpackInfo(maxChestSlots, false));
    return *container_;
}

int LootingObject::MaxChestSlots() const { return Container().MaxSlotsCount(); }

LootingObject::Items LootingObject::GetItems() const { return Container().StackedBackpackItemsNonCached(); }

bool LootingObject::IsEmpty() const { return Container().IsEmpty(); }

bool LootingObject::CanAddItem(const Inventory::IBackpackItem& item) const { return Container().CanAddItem(item); }

bool LootingObject::TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems,
                               const std::string& /*eventPlacement*/, bool shouldAddAsStackable) {
    addedItems.clear();
    notAddedAmount = item ? item->Amount() : 0;
    if (!item || item->Amount() < 1) return false;
    bool added = false;
    if (shouldAddAsStackable) {
        int amount = item->Amount();
        added = Container().TryAddItemWithStackableCheck(item, amount, addedItems);
        // A partial fit counts as added: from a stack of 5 with 2 left over, 2 < 5 gives true and
        // notAddedAmount becomes 2.
        added = added || amount < notAddedAmount;
        notAddedAmount = amount;
    } else if (Container().TryAddItemWithoutStackableCheck(item)) {
        added = true;
        notAddedAmount = 0;
        addedItems.push_back(item);
    }
    if (added) OnItemsChanged();
    return added;
}

void LootingObject::RemoveItem(const ItemPtr& item, int amount, const std::string& /*placement*/,
                               bool canLeftEmptySlot) {
    if (!item) return;
    // Any negative amount stands for the whole stack.
    int taken = amount < 0 ? item->Amount() : amount;
    if (Container().TryRemoveItem(*item, taken, canLeftEmptySlot)) OnItemsChanged();
}

void LootingObject::SetContainer(std::unique_ptr<Inventory::SimpleBackpack> container) {
    // The previous container is destroyed along with its contents; passing null makes the next
    // access build a default one.
    container_ = std::move(container);
}

}  // namespace LevelObjects
