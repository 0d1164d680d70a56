#pragma once
// The three kinds of item group (windows/backpack/items_group.hpp):
// - PlayerBackpackItemsGroup: the player's containers, through the storage
//   facade with the Player storage type (removals never destroy the item
//   but a delete does; a delete leaves its slot empty);
// - LootingObjectItemsGroup: a looting object's items, through the object;
//   a delete also runs the item's OnDestroy, as the player's does, so a
//   deleted bag forgets its key;
// - PlayerEquipmentsItemsGroup: the equipped slots; it moves nothing by
//   itself (capacity 0, adds, top-ups and replaces refused); its delete runs
//   the action its controller supplies.
// A removal of a negative amount other than the whole stack (-1) is refused
// with one error line.
#include <functional>
#include <string>

#include "level_objects/looting/looting_object.hpp"
#include "platform/object/object.hpp"
#include "windows/backpack/items_group.hpp"

namespace Inventory {

class PlayerBackpackItemsGroup : public Windows::ItemsGroup {
public:
    using Windows::ItemsGroup::ItemsGroup;

    int MaxSlotsCount() const override;
    bool TryAddItemInExisted(const ItemPtr& backpackItem, int amount, int& leftAmount,
                             const std::string& analyticEventPlacement = "") override;
    bool TryAddItem(const ItemPtr& backpackItem, Items& addedItems,
                    const std::string& analyticEventPlacement = "") override;
    void RemoveItem(const ItemPtr& item, int amount = -1, bool canLeftEmptySlot = false,
                    const std::string& analyticEventPlacement = "") override;
    bool TryReplaceItem(const ItemPtr& item, int replacedItemIndex, const std::string& analyticEventPlacement,
                        ItemPtr& replacedItem) override;
    void DeleteItem(const ItemPtr& item, const std::string& analyticEventPlacement = "") override;
    bool TrySwapItemsInOneStorageType(const ItemPtr& item, int newItemIndex) override;
    int StackLimit(const IBackpackItem& item) const override;
};

class LootingObjectItemsGroup : public Windows::ItemsGroup {
public:
    LootingObjectItemsGroup(LevelObjects::LootingObject* lootingObject, Engine::UI::ScrollRect* itemsScrollRect)
        : Windows::ItemsGroup(itemsScrollRect), lootingObject_(lootingObject) {}

    // None once the object is destroyed; every operation then does nothing.
    LevelObjects::LootingObject* LootingObject() const { return lootingObject_.Get(); }

    int MaxSlotsCount() const override;
    bool TryAddItemInExisted(const ItemPtr& backpackItem, int amount, int& leftAmount,
                             const std::string& analyticEventPlacement = "") override;
    bool TryAddItem(const ItemPtr& backpackItem, Items& addedItems,
                    const std::string& analyticEventPlacement = "") override;
    void RemoveItem(const ItemPtr& item, int amount = -1, bool canLeftEmptySlot = false,
                    const std::string& analyticEventPlacement = "") override;
    bool TryReplaceItem(const ItemPtr& item, int replacedItemIndex, const std::string& analyticEventPlacement,
                        ItemPtr& replacedItem) override;
    void DeleteItem(const ItemPtr& item, const std::string& analyticEventPlacement = "") override;
    bool TrySwapItemsInOneStorageType(const ItemPtr& item, int newItemIndex) override;
    int StackLimit(const IBackpackItem& item) const override;

private:
    Engine::Ref<LevelObjects::LootingObject> lootingObject_;
};

class PlayerEquipmentsItemsGroup : public Windows::ItemsGroup {
public:
    using DeleteItemAction = std::function<void(const ItemPtr& item, const std::string& placement)>;

    PlayerEquipmentsItemsGroup(DeleteItemAction deleteItemAction, Engine::UI::ScrollRect* itemsScrollRect)
        : Windows::ItemsGroup(itemsScrollRect), deleteItemAction_(std::move(deleteItemAction)) {}

    int MaxSlotsCount() const override { return 0; }
    bool TryAddItemInExisted(const ItemPtr&, int amount, int& leftAmount, const std::string& = "") override {
        leftAmount = amount;
        return false;
    }
    bool TryAddItem(const ItemPtr&, Items& addedItems, const std::string& = "") override {
        addedItems.clear();
        return false;
    }
    void RemoveItem(const ItemPtr&, int = -1, bool = false, const std::string& = "") override {}
    bool TryReplaceItem(const ItemPtr&, int, const std::string&, ItemPtr& replacedItem) override {
        replacedItem = nullptr;
        return false;
    }
    void DeleteItem(const ItemPtr& item, const std::string& analyticEventPlacement = "") override {
        if (deleteItemAction_) deleteItemAction_(item, analyticEventPlacement);
    }
    bool TrySwapItemsInOneStorageType(const ItemPtr&, int) override { return false; }
    int StackLimit(const IBackpackItem&) const override { return 1; }

private:
    DeleteItemAction deleteItemAction_;
};

}  // namespace Inventory
