#pragma once
// WeaponHolsterComponent: the player's weapon holsters and the selected
// weapon slot. This is the part that the scene root saves: the selected
// slot, read from the storage savings when the component is initialised;
// TrySaveData writes it back when the component is marked to save. The
// holsters and their weapons come with the weapons (they will be written
// first).
#include <boost/describe/class.hpp>

#include "units/core/unit_component.hpp"

namespace Units {

class BaseObject;

class WeaponHolsterComponent : public UnitComponent<BaseObject> {
public:
    bool isNeedSaveData = true;
    int selectedWeaponSlotIndex = 0;

    void Initialize(BaseObject* unit) override;
    void TrySaveData() const;

    BOOST_DESCRIBE_CLASS(WeaponHolsterComponent, (), (isNeedSaveData), (), ())
};

}  // namespace Units
