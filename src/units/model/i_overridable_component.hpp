#pragma once
// IOverridableComponent: a unit, unit component or runtime component
// configuration whose settings overriding data can replace at spawn time.
//
// OverridingDataType is the exact class of overriding data it accepts: the
// overrides controller pairs each overriding-data object with every
// component whose type equals the object's class. TryApplyOverridingData
// applies an object of that class and ignores anything else (none
// included); GetCurrentOverridingData gives a new object holding the
// current values, so that the override can be undone later.
// RefreshCurrentOverridingData writes the current values into such an
// object given earlier (the overrides controller of a pooled unit keeps
// them from spawn to spawn) and is true; false when it cannot (the default,
// or an object of another class), and the caller asks for a new one. A
// class that replaces GetCurrentOverridingData replaces this one too (or
// leaves it false), so that both give the same values.
#include <memory>
#include <typeindex>

#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Units {

class IOverridableComponent {
public:
    virtual ~IOverridableComponent() = default;
    virtual std::type_index OverridingDataType() const = 0;
    virtual void TryApplyOverridingData(const IOverridingData* overridingData) = 0;
    virtual std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) = 0;
    virtual bool RefreshCurrentOverridingData(UnitType unitType, IOverridingData& record) {
        (void)unitType;
        (void)record;
        return false;
    }
};

}  // namespace Units
