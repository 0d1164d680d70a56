#include "combat/equipment/cloth_model.hpp"

#include "units/model/i_unit.hpp"

namespace Combat {

ClothModel::ClothModel(ItemPtr item, Cloth* visual) : backpackItem(std::move(item)), visual(visual) {}

void ClothModel::Equip(Units::IUnit* unit) {
    unit_ = unit;
    if (modification != nullptr) modification->Apply(*this, unit);
    if (Cloth* cloth = visual.Get()) cloth->Equip(unit, backpackItem);
}

void ClothModel::UnEquip() {
    if (modification != nullptr) modification->Cancel(*this, unit_.Get());
    if (Cloth* cloth = visual.Get()) cloth->UnEquip();
}

void ClothModel::SetCurrentDurability(float value) {
    currentDurability = value;
    if (modification != nullptr) modification->OnDurabilityChanged(*this);
    OnDurabilityChanged.Raise(value);
}

}  // namespace Combat
