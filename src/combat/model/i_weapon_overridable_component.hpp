#pragma once
// IWeaponOverridableComponent: a weapon component that takes an overriding
// record of its own type (OverridingDataType) and reports its current values
// as such a record.
#include <memory>
#include <typeindex>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {

class IWeaponOverridableComponent {
public:
    virtual ~IWeaponOverridableComponent() = default;
    virtual std::type_index OverridingDataType() const = 0;
    // A record of another type changes nothing.
    virtual void TryApplyOverridingData(const IWeaponOverridingData* data) = 0;
    virtual std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) = 0;
};

}  // namespace Combat
