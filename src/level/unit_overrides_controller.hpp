#pragma once
// UnitOverridesController: applies a list of overriding data to one unit
// and undoes it later.
//
// ApplyOverrides allOverridingObjectData, for the unit itself and for each of its
// components that is overridable, the component, the class of overriding
// data it accepts and its current values (GetCurrentOverridingData with the
// unit's type); then hands each overriding-data object to every record
// whose accepted class is exactly the object's class. The objects that no
// record accepted go to the unit's runtime component configurations.
// RevertOverrides applies every recorded current value back, then disposes
// the unit's runtime components. Components destroyed in between are
// skipped.
#include <memory>
#include <typeindex>
#include <vector>

#include "units/model/i_overridable_component.hpp"
#include "units/model/interface_ref.hpp"
#include "units/model/unit_overrides.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Units {
class BaseUnit;
}

namespace Level {

class UnitOverridesController : public Units::IUnitOverridesController {
public:
    UnitOverridesController(Units::BaseUnit* unit, std::vector<std::shared_ptr<Units::IOverridingData>> overridesData);

    void ApplyOverrides() override;
    void RevertOverrides() override;

    // Lets units make their overrides controllers of this kind.
    static void ConnectToUnits();

private:
    struct OverridingObjectData {
        Units::InterfaceRef<Units::IOverridableComponent> component;
        std::type_index overridingDataType;
        std::shared_ptr<Units::IOverridingData> defaultData;
    };

    Engine::Ref<Units::BaseUnit> unit;
    std::vector<std::shared_ptr<Units::IOverridingData>> overridesData;
    std::vector<OverridingObjectData> allOverridingObjectData;
};

}  // namespace Level
