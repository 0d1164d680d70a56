#pragma once
// The equipment on a unit's body: components that show an equipped item's
// visual (a Cloth made from the item's VisualEquipmentInfo) under
// clothesParent, on the unit model's main skinned mesh.
//
//   BaseEquipmentUnitComponent<T>  TryEquipItem -> UpdateEquipment(item),
//                                  TryUnEquipItem -> UpdateEquipment(none)
//   EquipmentUnitComponent<T>      one visual: UpdateEquipment destroys the
//                                  current one and makes the item's
//   BackpackUnitComponent          the worn bag's visual
//
// TryCreateItem fails without a visual when the item has no visual equip
// info or the unit has no model with a main skinned mesh; an info without a
// cloth template logs "VisualEquipmentInfo is null for equipment type {0}".
// A made visual is moved, with its children, to the "Player" layer.
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/equipment/cloth.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"

namespace Units {

namespace EquipmentVisuals {
// The visual of the item on the unit, or none (see above).
bool TryCreateItem(BaseObject* unit, const Inventory::IBackpackItem* item, Engine::Transform* clothesParent,
                   Combat::Cloth*& cloth);
void DestroyItem(Combat::Cloth* cloth);
}  // namespace EquipmentVisuals

template <class T>
class BaseEquipmentUnitComponent : public UnitComponent<BaseObject> {
public:
    using ItemPtr = std::shared_ptr<T>;

    Engine::Ref<Engine::Transform> clothesParent;

    virtual void TryEquipItem(const ItemPtr& item) { UpdateEquipment(item); }
    virtual void TryUnEquipItem(const ItemPtr& item) {
        (void)item;
        UpdateEquipment(nullptr);
    }
    virtual void UpdateEquipment(const ItemPtr& item) = 0;

protected:
    bool TryCreateItem(const T* item, Combat::Cloth*& cloth) {
        return EquipmentVisuals::TryCreateItem(AttachedObject(), item, clothesParent.Get(), cloth);
    }
};

template <class T>
class EquipmentUnitComponent : public BaseEquipmentUnitComponent<T> {
public:
    using typename BaseEquipmentUnitComponent<T>::ItemPtr;

    void UpdateEquipment(const ItemPtr& item) override {
        if (Combat::Cloth* current = equippedClothes.Get()) EquipmentVisuals::DestroyItem(current);
        equippedClothes = nullptr;
        if (item == nullptr) return;
        Combat::Cloth* cloth = nullptr;
        if (this->TryCreateItem(item.get(), cloth)) equippedClothes = cloth;
    }
    Combat::Cloth* EquippedClothes() const { return equippedClothes.Get(); }

protected:
    Engine::Ref<Combat::Cloth> equippedClothes;
};

// The worn bag's visual.
class BackpackUnitComponent : public EquipmentUnitComponent<Inventory::IBackpackItem> {
public:
    BOOST_DESCRIBE_CLASS(BackpackUnitComponent, (), (), (), ())
};

}  // namespace Units
