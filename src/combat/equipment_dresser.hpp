#pragma once
// EquipmentDresser: the player's equipment slots, an in-memory slot map per
// EquipmentType: one slot per type, except weapons, which take as many
// slots as are equipped: equipping and taking off with their events, the
// saved form, undressing at death and the worn bag, which the inventory,
// the analytics and the items use.
//
// An item is equipped as the object itself, never as a copy, so the worn
// bag keeps its container and an equipped accessory is found by identity.
//
// The worn bag (DressCharacter::BackpackInfo): equipping a bag first empties
// the new bag's container and, when a bag is worn, moves the worn bag's
// items into the player's containers other than bags together with the new
// bag's container (PrepareToEquip); the old bag then comes off, its
// container is re-packed into the player's containers other than bags and
// disconnected (UnEquip); the new bag's container is connected (Equip).
// Callers ask the bags' CanBeEquippable / CanBeUnEquippable first; what no
// container takes stays in the bag's container.
//
// Saved under "current_equpped_items" as the saved slot form of every
// equipped item (Save, GetSaveData); Initialize loads them again and
// connects the worn bag's container. A saved entry that rebuilds to no item
// is kept as it was saved and written back by every Save.
#include <memory>
#include <vector>

#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "persistence/analytics/booster_info.hpp"
#include "platform/events/event.hpp"

namespace Combat {

class DressCharacter {
public:
    // The worn-bag slot.
    class BackpackInfo {
    public:
        using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

        // Remembers the bag and connects its container (with the count
        // event).
        void Equip(const ItemPtr& item);
        // Re-packs the bag's container into the player's containers other
        // than bags and disconnects it (with the count event).
        void UnEquip(const ItemPtr& item);
        // Empties the new bag's container; with a bag worn, moves the worn
        // bag's items into the player's containers other than bags and the
        // new bag's container.
        void PrepareToEquip(const ItemPtr& item);
        const ItemPtr& Item() const { return item_; }

    private:
        ItemPtr item_;
    };
};

class EquipmentDresser {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Items = std::vector<ItemPtr>;

    // Raised with the item the player equipped or took off.
    static Engine::Event<const ItemPtr&>& OnEquipped();
    static Engine::Event<const ItemPtr&>& OnUnEquipped();

    // Empties the slots and loads the saved equipment; the worn bag's
    // container is connected. Runs in the start-up sequence after the
    // player storage.
    static void Initialize();

    // Equips an equippable item into the slot of its type. A full slot
    // first takes its item off (the unequipped event) and hands it back in
    // previousEquippedItemCopy, put into the player's containers when asked;
    // with
    // shouldRemoveEquippedItemFromBackpack the item leaves the player's
    // containers first. Raises the equipped event and sends the
    // item-applied analytics with the source. False for an item that is not
    // equippable or that the slot refuses (CanBeEquippable).
    static bool TryEquipItem(const ItemPtr& item, ItemPtr& previousEquippedItemCopy, EquipmentType& equipmentType,
                             Persistence::ItemSourceType itemSourceType, bool shouldRemoveEquippedItemFromBackpack,
                             bool shouldAddEquippedItemToBackpack);
    // Takes the item off its slot (the unequipped event); false when it is
    // not equippable or not equipped.
    static bool UnEquipItem(const ItemPtr& item);
    static bool UnEquipItem(const ItemPtr& item, EquipmentType& equipmentType);
    // Takes off every item whose ShouldUnEquipAfterDeath is true.
    static void UndressOnLose();

    // The saved slot form of every equipped item.
    static std::vector<Inventory::BackpackSavedObject> GetSaveData();
    // Writes the equipment (without a flush).
    static void Save();

    // Every equipped clothes item.
    static Items GetAllEquippedClothes();
    // Every equipped item of the type, in equipment order.
    static Items GetAllEquippedItems(EquipmentType equipmentType);
    // Every equipped item: the slot kinds in their order, then the clothes
    // set directly.
    static Items GetAllEquippedItems();
    // The first item equipped under the type, or none.
    static ItemPtr GetEquippedItem(EquipmentType equipmentType);

    // Whether an item is equipped under the type.
    static bool IsEquipped(EquipmentType equipmentType);
    // A type of several slots (SetSlotsCount): the item in the slot at that
    // position (none for an empty or blocked slot), and whether the slot is
    // blocked (only VIP players may use it). Equipped items fill the
    // unblocked slots in order.
    static ItemPtr GetMultipleEquippedItem(EquipmentType equipmentType, int index, bool& isBlocked);

    // The slot count of a type other than weapons (1 by default) and which
    // of its slots are blocked: an item equips into a free unblocked slot,
    // else displaces the first; once every slot is blocked it is refused.
    static void SetSlotsCount(EquipmentType equipmentType, int count, std::vector<int> blockedIndexes = {});
    static void SetBlockedSlots(EquipmentType equipmentType, std::vector<int> blockedIndexes);
    static int SlotsCount(EquipmentType equipmentType);
    static void SetEquippedClothes(Items items);
    static void SetEquippedItems(EquipmentType equipmentType, Items items);
};

}  // namespace Combat
