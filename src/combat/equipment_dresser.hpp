#pragma once
// EquipmentDresser: the player's equipment slots. This is the part that the
// analytics and the items read (the equipped items, over an in-memory map of
// slot kind to items); the equipment completes it with the slots, equipping,
// saving and its events. Until then the equipped items are set by whoever
// needs them (tests), and start empty: nothing is equipped.
#include <memory>
#include <vector>

#include "inventory/i_backpack_item.hpp"
#include "inventory/items/equipment_type.hpp"

namespace Combat {

class EquipmentDresser {
public:
    using Items = std::vector<std::shared_ptr<Inventory::IBackpackItem>>;

    // Every equipped clothes item.
    static Items GetAllEquippedClothes();
    // Every equipped item of the type, in equipment order.
    static Items GetAllEquippedItems(EquipmentType equipmentType);
    // Every equipped item: the slot kinds in their order, then the clothes.
    static Items GetAllEquippedItems();
    // The first item equipped under the type, or none.
    static std::shared_ptr<Inventory::IBackpackItem> GetEquippedItem(EquipmentType equipmentType);

    // Stand-ins for equipping.
    static void SetEquippedClothes(Items items);
    static void SetEquippedItems(EquipmentType equipmentType, Items items);
};

}  // namespace Combat
