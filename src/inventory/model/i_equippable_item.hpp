#pragma once
// IEquippableItem: an item that the equipment can wear (weapons, armour,
// clothes, bags), in the order of its virtual slots. CanBeUnEquippable tells
// whether the item may come off and, through canBeSavedInBackpack, whether
// it would find room in the player's containers.
#include "combat/model/vocabulary/equipment_type.hpp"

namespace Combat {
struct VisualEquipmentInfo;
}

namespace Inventory {

class IEquippableItem {
public:
    virtual ~IEquippableItem() = default;
    virtual Combat::EquipmentType EquipmentType() const = 0;
    virtual bool CanBeEquippable() const = 0;
    virtual bool HasVisualEquipInfo() const { return true; }
    // None when the item has no look of its own (or its record is gone).
    virtual const Combat::VisualEquipmentInfo* VisualEquipInfo() const = 0;
    virtual bool CanBeUnEquippable(bool& canBeSavedInBackpack) const = 0;
};

}  // namespace Inventory
