#include "combat/equipment/cloth_model.hpp"

#include "combat/clothes_helper.hpp"

namespace Combat {

ClothModel::ClothModel(ItemPtr item, Cloth* visual) : backpackItem(std::move(item)), visual(visual) {}

// The wearer's component owns its models and goes with them: nothing is
// cancelled on a wearer that is being destroyed.
ClothModel::~ClothModel() = default;

void ClothModel::Equip(Units::IUnit* attachedObject) {
    if (modification != nullptr) modification->Cancel();
    const auto source = backpackItem != nullptr ? ClothesHelper::GetModification(backpackItem->Key()) : nullptr;
    modification = source != nullptr ? source->Clone() : nullptr;
    if (modification != nullptr) modification->Apply(this, attachedObject);
    if (Cloth* cloth = visual.Get()) cloth->Equip(attachedObject, backpackItem);
}

void ClothModel::UnEquip() {
    if (modification != nullptr) modification->Cancel();
    if (Cloth* cloth = visual.Get()) cloth->UnEquip();
}

void ClothModel::SetCurrentDurability(float value) {
    currentDurability = value;
    OnCurrentDurabilityChanged.Raise(value);
}

}  // namespace Combat
