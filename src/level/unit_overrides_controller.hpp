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
//
// A pooled unit keeps its controller from spawn to spawn (TakeOverrides
// takes the next list): ApplyOverrides then writes the current values into
// the records it made for the same components before
// (RefreshCurrentOverridingData), so that a spawn of a warm pool allocates
// nothing here.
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
    bool TakeOverrides(const std::vector<std::shared_ptr<Units::IOverridingData>>& data) override;

    // Lets units make their overrides controllers of this kind.
    static void ConnectToUnits();

private:
    struct OverridingObjectData {
        Units::InterfaceRef<Units::IOverridableComponent> component;
        std::type_index overridingDataType;
        std::shared_ptr<Units::IOverridingData> defaultData;
    };

    // The record of the current values of `component`, made anew or, when
    // the last apply made one for it that nothing else holds, refreshed.
    std::shared_ptr<Units::IOverridingData> CurrentValues(Units::IOverridableComponent* component,
                                                          Units::UnitType unitType);

    Engine::Ref<Units::BaseUnit> unit;
    std::vector<std::shared_ptr<Units::IOverridingData>> overridesData;
    std::vector<OverridingObjectData> allOverridingObjectData;
    // The records of the apply before, while the next one is made (kept
    // for their memory between applies).
    std::vector<OverridingObjectData> previousObjectData;
    std::vector<std::shared_ptr<Units::IOverridingData>> notAccepted;
};

}  // namespace Level
