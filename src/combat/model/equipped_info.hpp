#pragma once
// The equipment's slot groups: what one equipment type holds. A group holds
// items only; it creates nothing and raises nothing (the dresser does).
//
//   SimpleEquippedInfo     one slot; takes off by key: any item object of
//                          the worn key empties it. Always "full" once worn.
//   ClothesEquippedInfo    a single slot that marks its group as clothes.
//   MultipleEquippedInfo   slots 0 .. n-1, each of which may be blocked;
//                          an item goes into the lowest slot that is empty
//                          and unblocked, takes off only as that very
//                          object, and the group is full when the occupied
//                          and the empty blocked slots reach n.
//   CraftedWeaponClotheInfo, AccessoryEquippedInfo: the weapon and the
//                          accessory slots.
//
// Slots are visited in ascending index order everywhere; an index outside
// 0 .. n-1 reads as empty and unblocked and writes nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/i_backpack_item.hpp"

namespace Combat {

class EquippedInfo {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Items = std::vector<ItemPtr>;
    using SaveData = std::vector<Inventory::BackpackSavedObject>;

    virtual ~EquippedInfo() = default;
    virtual void Equip(const ItemPtr& item) = 0;
    virtual void PrepareToEquip(const ItemPtr& item) { (void)item; }
    virtual bool UnEquip(const ItemPtr& item) = 0;
    virtual bool HasItem(const std::string& key) const = 0;
    virtual ItemPtr GetCurrentItem() const = 0;
    virtual Items GetAllItems() const = 0;
    // None for an empty single slot; one record per occupied slot.
    virtual std::optional<SaveData> GetSaveData() const = 0;
    virtual std::vector<int> GetSlotsIndexes() const = 0;
    virtual bool CanEquip(const ItemPtr& item) const = 0;
    virtual bool IsFull() const = 0;
};

class SimpleEquippedInfo : public EquippedInfo {
public:
    void Equip(const ItemPtr& item) override { backpackItem = item; }
    bool UnEquip(const ItemPtr& item) override;
    bool HasItem(const std::string& key) const override;
    ItemPtr GetCurrentItem() const override { return backpackItem; }
    Items GetAllItems() const override;
    std::optional<SaveData> GetSaveData() const override;
    std::vector<int> GetSlotsIndexes() const override { return {0}; }
    bool CanEquip(const ItemPtr&) const override { return true; }
    bool IsFull() const override { return backpackItem != nullptr; }

    ItemPtr backpackItem;
};

class ClothesEquippedInfo : public SimpleEquippedInfo {};

class MultipleEquippedInfo : public EquippedInfo {
public:
    explicit MultipleEquippedInfo(int slotsCount);

    void Equip(const ItemPtr& item) override;
    bool UnEquip(const ItemPtr& item) override;
    bool HasItem(const std::string& key) const override;
    ItemPtr GetCurrentItem() const override;
    Items GetAllItems() const override;
    std::optional<SaveData> GetSaveData() const override;
    std::vector<int> GetSlotsIndexes() const override;
    bool CanEquip(const ItemPtr& item) const override;
    bool IsFull() const override;

    // Stores the item in the slot, blocked or not; nothing for an index
    // that is not a slot of the group.
    void EquipAtIndex(const ItemPtr& item, int index);
    bool HasItemAtIndex(int index) const { return GetItem(index) != nullptr; }
    ItemPtr GetItem(int index) const;
    void Block(int index, bool isBlocked);
    bool CheckIsBlocked(int index) const;
    int MaxEquipmentSize() const { return maxEquipmentSize; }
    // The lowest occupied slot, or -1.
    int LowestOccupiedIndex() const;

    std::map<int, ItemPtr> backpackItems;
    std::map<int, bool> isBlockedItems;
    int maxEquipmentSize = 0;
};

class CraftedWeaponClotheInfo : public MultipleEquippedInfo {
public:
    using MultipleEquippedInfo::MultipleEquippedInfo;
};

class AccessoryEquippedInfo : public MultipleEquippedInfo {
public:
    using MultipleEquippedInfo::MultipleEquippedInfo;
};

}  // namespace Combat
