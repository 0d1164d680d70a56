#pragma once
// UnitOverridesController: applies a list of overriding data to one unit
// and undoes it later.
//
// ApplyOverrides records, for the unit itself and for each of its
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
// takes the next list; the same list again is kept as it is). The records
// follow the unit's list of overridable components (cast once by the unit)
// and stay from apply to apply: ApplyOverrides writes the current values
// into the record it made before for the same component
// (RefreshCurrentOverridingData), so that a spawn of a warm pool allocates
// nothing here.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "units/model/i_overridable_component.hpp"
#include "units/model/interface_ref.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Units {
class BaseUnit;
}

namespace Level {

class UnitOverridesController {
public:
    UnitOverridesController(Units::BaseUnit* unit, std::vector<std::shared_ptr<Units::IOverridingData>> overridesData);

    void ApplyOverrides();
    void RevertOverrides();
    // The list for the unit's next spawn (the same list again is kept).
    void TakeOverrides(const std::vector<std::shared_ptr<Units::IOverridingData>>& data);

private:
    struct OverridingObjectData {
        Units::InterfaceRef<Units::IOverridableComponent> component;
        std::type_index overridingDataType;
        std::shared_ptr<Units::IOverridingData> defaultData;
        // The component lived at the last apply, and defaultData holds its
        // values from then.
        bool isRecorded = false;
    };

    // The records, one for the unit and one for each of its overridable
    // components, made again when the unit's list is built anew.
    void UpdateRecords();
    // Writes the current values of the record's component into it: into
    // the object it holds when nothing else holds that one, else a new one.
    static void Record(OverridingObjectData& record, Units::UnitType unitType);

    Engine::Ref<Units::BaseUnit> unit;
    std::vector<std::shared_ptr<Units::IOverridingData>> overridesData;
    std::vector<OverridingObjectData> allOverridingObjectData;
    std::uint64_t recordsVersion = 0;
    std::vector<std::shared_ptr<Units::IOverridingData>> notAccepted;
};

}  // namespace Level
