#pragma once
// ClothModel: one worn piece: its item, its worn model (may be none), the
// clone of its modification that Equip applies (ClothesHelper's
// modification of the item's key) and UnEquip cancels, and its durability:
// -1 for a piece without one. Setting CurrentDurability raises
// OnCurrentDurabilityChanged, also when the value is unchanged.
#include <memory>

#include "combat/equipment/cloth.hpp"
#include "combat/model/i_cloth_modification.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {
class IUnit;
}

namespace Combat {

class ClothModel {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    ClothModel(ItemPtr item, Cloth* visual);
    ~ClothModel();
    ClothModel(const ClothModel&) = delete;
    ClothModel& operator=(const ClothModel&) = delete;

    ItemPtr backpackItem;
    Engine::Ref<Cloth> visual;
    std::shared_ptr<IClothModification> modification;
    float currentDurability = -1;
    float MaxDurability = -1;
    Engine::Event<float> OnCurrentDurabilityChanged;

    void Equip(Units::IUnit* attachedObject);
    void UnEquip();
    float CurrentDurability() const { return currentDurability; }
    void SetCurrentDurability(float value);
    float DurabilityPercent() const { return currentDurability / MaxDurability; }
};

}  // namespace Combat
