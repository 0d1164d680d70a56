#pragma once
// IBackpackItem: one stack of one item key as it lies in a container slot
// (pockets, bags, storages, loot containers, reward lists): its key, amount,
// crafted flag and kind-specific saved data, and what containers, windows,
// equipment and death handling ask of it. The members are in the order of
// the item's virtual slots; every item kind derives from BackpackItem
// (inventory/items/backpack_item.hpp).
//
// Two copies: Clone is the member-wise copy (it shares what the item holds
// by reference: a weapon's parsed state, a bag's container); FreshCopy keeps
// every saved value and the current state but shares nothing (a bag's copy
// is an empty bag of the same key that gets a save key of its own). The
// containers take the fresh copy where one item becomes several pieces.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Inventory {

class IBackpackUiItemData;

class IBackpackItem {
public:
    // What the player storage's add runs instead of storing the item; it
    // takes the analytics placement of the move.
    using AddItemAction = std::function<void(const std::string& placement)>;

    virtual ~IBackpackItem() = default;

    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    virtual std::string Key() const = 0;
    virtual Inventory::BackpackItemType BackpackItemType() const = 0;
    // The window shows the item in the default slot look, not its kind's.
    virtual bool UseDefaultUiItem() const = 0;
    // The kind-specific JSON record (durability, ...); empty without one.
    virtual std::string AdditionalSaveData() const = 0;
    // The key's data record from the kind's store; none when the store no
    // longer holds the key.
    virtual const IBackpackUiItemData* BackpackUiItemData() const = 0;
    virtual bool IsCrafted() const = 0;
    // Whether the item goes into the backpack the player loses at death.
    virtual bool CanBeSavedInLoseBackpack() const = 0;
    virtual bool IsNonRemovableItem() const = 0;
    virtual bool ShouldKeepAfterDeath() const = 0;
    virtual bool ShouldUnEquipAfterDeath() const = 0;
    virtual std::string KeyWithoutPrefix() const = 0;
    // Marks the item crafted; there is no way back.
    virtual void SetCrafted() = 0;
    // Replaces the item's additional data with a copy of `data`; the item's
    // own text keeps its storage, so a same-sized write allocates nothing.
    virtual void SetAdditionalSaveData(std::string_view data) = 0;
    // None (empty), or the action that takes the item's place when it is
    // added to the player's storage.
    virtual AddItemAction CustomAddItemAction() const = 0;
    // The item leaves the game for good.
    virtual void OnDestroy() = 0;

    virtual std::shared_ptr<IBackpackItem> Clone() const = 0;
    virtual std::shared_ptr<IBackpackItem> FreshCopy() const = 0;
};

}  // namespace Inventory
