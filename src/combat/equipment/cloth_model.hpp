#pragma once
// ClothModel: one worn cloth: its item, its visual (may be none), its
// modification (a clone, applied by Equip and cancelled by UnEquip) and its
// durability (-1: no durability). Setting CurrentDurability raises
// OnDurabilityChanged and tells the modification.
#include <memory>

#include "combat/equipment/cloth.hpp"
#include "combat/model/i_cloth_modification.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/interface_ref.hpp"

namespace Combat {

class ClothModel {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    ClothModel(ItemPtr item, Cloth* visual);

    float maxDurability = -1;
    float currentDurability = -1;
    std::shared_ptr<IClothModification> modification;
    ItemPtr backpackItem;
    Engine::Ref<Cloth> visual;
    Engine::Event<float> OnDurabilityChanged;

    // Applies the modification (the owner sets it first: a clone of the
    // key's modification in the clothes store), then equips the visual.
    void Equip(Units::IUnit* unit);
    void UnEquip();
    float CurrentDurability() const { return currentDurability; }
    void SetCurrentDurability(float value);

private:
    Units::InterfaceRef<Units::IUnit> unit_;
};

}  // namespace Combat
