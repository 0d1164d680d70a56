#pragma once
// EquipmentDresser: the player's equipment slots. This is the part that the
// analytics read (the equipped items); the equipment completes it with the
// slots, equipping, saving and its events. Until then the equipped items
// are set by whoever needs them (tests), and start empty.
#include <memory>
#include <vector>

#include "combat/equipment_type.hpp"
#include "inventory/i_backpack_item.hpp"

namespace Combat {

class EquipmentDresser {
public:
    using Items = std::vector<std::shared_ptr<Inventory::IBackpackItem>>;

    // Every equipped clothes item.
    static Items GetAllEquippedClothes();
    // Every equipped item of the type, in equipment order.
    static Items GetAllEquippedItems(EquipmentType equipmentType);

    // Stand-ins for equipping.
    static void SetEquippedClothes(Items items);
    static void SetEquippedItems(EquipmentType equipmentType, Items items);
};

}  // namespace Combat
