#pragma once
// EquipmentDresser: what the player wears and carries, one slot group per
// equipment type (combat/model/equipped_info.hpp). It holds items only; the
// character's initializers follow OnEquipped and OnUnEquipped to dress the
// body and fill the weapon holster.
//
// The group map is built at first use, in this order (the order of saving
// and of every walk over all groups): Backpack (the worn bag), Weapon (the
// crafted-weapon slots: "craftWeaponsCount" of "weapons_slots_remote_info",
// clamped to 0 .. WeaponHolsterComponent::MAX_SLOTS_COUNT; its last slot is
// the VIP slot), Hat, Body, Boots, Legs (clothes), Accessory (two slots).
// Any other type gets a single slot, appended the first time it is used.
//
// TryEquipItem equips a clone of the item: the bag's clone shares its
// container. A group that is full gives up its current item (the lowest
// occupied slot) first; with shouldAddEquippedItemToBackpack that item goes
// back to the player's containers (a weapon that is not crafted does not),
// and what finds no room there goes to the inbox ("equip_item").
//
// Saved under "current_equpped_items" (the saved slot form of each item,
// group by group, slots ascending) and "equipment_slot_indexes_saved_data"
// (the occupied slot indexes per group). Every equip, unequip and slot block
// writes both keys together with the player's containers, so the next flush
// finds the item in exactly one of them; Load writes nothing. A saved entry that rebuilds to no
// equippable item, or finds no slot, is kept as saved and written back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/equipped_info.hpp"
#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "persistence/analytics/booster_info.hpp"
#include "platform/events/event.hpp"

namespace Combat {

class DressCharacter {
public:
    // The worn-bag slot. Equipping a bag first empties the new bag's
    // container and, with a bag worn, moves the worn bag's items into the
    // player's containers other than bags, then the new bag's container
    // (PrepareToEquip). The worn bag's container is connected to the
    // player's storage (Equip); taken off, its items are re-packed into the
    // containers other than bags and it is disconnected (UnEquip). What no
    // container takes stays in the bag's container.
    class BackpackInfo : public SimpleEquippedInfo {
    public:
        void Equip(const ItemPtr& item) override;
        bool UnEquip(const ItemPtr& item) override;
        void PrepareToEquip(const ItemPtr& item) override;
        const ItemPtr& Item() const { return backpackItem; }
    };
};

class EquipmentDresser {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Items = std::vector<ItemPtr>;
    using Condition = std::function<bool()>;

    static constexpr const char* EQUIP_ITEM_PLACEMENT = "equip_item";

    // Raised with the item the player equipped or took off.
    static Engine::Event<const ItemPtr&>& OnEquipped();
    static Engine::Event<const ItemPtr&>& OnUnEquipped();

    // Drops every equip condition, then Load. Runs in the start-up sequence
    // after the player storage.
    static void Initialize();
    // Empties the groups and restores them from the two saved keys: weapons
    // and accessories into their saved slot indexes (also a blocked one),
    // the rest into the first free unblocked slot; the worn bag's container
    // is connected. No events, conditions, analytics or saving.
    static void Load();
    // Writes both keys (without a flush).
    static void Save();

    // Equips a clone of the item (as the header's opening says). False, with
    // nothing changed, for an item that is not equippable, a group that
    // cannot take it (CanEquip) and a condition that refuses it.
    static bool TryEquipItem(const ItemPtr& item, ItemPtr& previousEquippedItemCopy, EquipmentType& equipmentType,
                             Persistence::ItemSourceType itemSourceType, bool shouldRemoveEquippedItemFromBackpack,
                             bool shouldAddEquippedItemToBackpack);
    // Takes the item out of its group (a single slot by key, a multi-slot
    // group by the object) and raises OnUnEquipped; false when it is not
    // equippable or not there.
    static bool UnEquipItem(const ItemPtr& item);
    static bool UnEquipItem(const ItemPtr& item, EquipmentType& equipmentType);
    // Takes off every item whose ShouldUnEquipAfterDeath is true
    // (accessories stay).
    static void UndressOnLose();

    // The saved slot form of every equipped item, group by group.
    static std::vector<Inventory::BackpackSavedObject> GetSaveData();

    // The group's current item (a multi-slot group: its lowest occupied
    // slot), or none.
    static ItemPtr GetEquippedItem(EquipmentType equipmentType);
    // All items of the group; empty for a group that does not exist.
    static Items GetAllEquippedItems(EquipmentType equipmentType);
    // Every group's items (multi-slot groups: all; others: the current one).
    static Items GetAllEquippedItems();
    // For Accessory, Body, Boots, Hat, Legs in this order: the group's
    // current item when it is a clothes item.
    static Items GetAllEquippedClothes();
    // A multi-slot group's slot item and its block flag; none and false for
    // a single-slot or missing group.
    static ItemPtr GetMultipleEquippedItem(EquipmentType equipmentType, int index, bool& isBlocked);
    static bool IsBackpackItemBlocked(EquipmentType equipmentType, int index);
    // The group (none when missing) and whether it has a current item.
    static bool IsEquipped(EquipmentType equipmentType, const EquippedInfo*& equippedInfo);
    static bool IsEquipped(EquipmentType equipmentType);
    static bool HasEquippedItem(const std::string& itemKey, EquipmentType equipmentType);
    // The group's IsFull; false for a missing group.
    static bool IsFull(EquipmentType equipmentType);
    // The number of weapon slots (the clamped remote count of the first use).
    static int WeaponSlotsCount();

    // Sets the block flag of one weapon slot, then saves.
    static void BlockWeaponEquipItem(int index, bool isBlocked);
    // A predicate asked before an item of the key is equipped; a second
    // registration for the same key is ignored.
    static void AddEquipItemCondition(const std::string& key, Condition condition);
    static void RemoveEquipItemCondition(const std::string& key);
};

}  // namespace Combat
