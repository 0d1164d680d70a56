/*
 * Keeps one record per overridable target of a unit, the unit itself first, and uses it in both
 * directions: applying snapshots the current values before it writes the overrides, reverting
 * writes the snapshots back. The records must be filled before the first override is written,
 * since afterwards the previous values are gone. For the same reason a revert belongs between two
 * applies: a second apply would record overridden values as the defaults.
 */
#include "level/unit_overrides_controller.hpp"

#include "units/base_unit.hpp"

namespace Level {

UnitOverridesController::UnitOverridesController(Units::BaseUnit* unit,
                                                 std::vector<std::shared_ptr<Units::IOverridingData>> overridesData)
    : unit(unit), overridesData(std::move(overridesData)) {}

void UnitOverridesController::TakeOverrides(const std::vector<std::shared_ptr<Units::IOverridingData>>& data) {
    // Shared pointers compare by address, so a list of different objects with equal contents
    // counts as a new list.
    if (overridesData != data) overridesData = data;
}

void UnitOverridesController::UpdateRecords() {
    const std::vector<Units::InterfaceRef<Units::IOverridableComponent>>& components = unit->OverridableComponents();
    // The empty test covers the first call, when recordsVersion is still 0 and could equal the
    // unit's version; later the list holds at least the unit's own record.
    if (recordsVersion == unit->OverridableComponentsVersion() && !allOverridingObjectData.empty()) return;
    recordsVersion = unit->OverridableComponentsVersion();
    allOverridingObjectData.clear();
    allOverridingObjectData.reserve(1 + components.size());
    auto add = [&](const Units::InterfaceRef<Units::IOverridableComponent>& component) {
        Units::IOverridableComponent* live = component.Get();
        allOverridingObjectData.push_back(
            {component, live != nullptr ? live->OverridingDataType() : std::type_index(typeid(void)), nullptr});
    };
    add(Units::InterfaceRef<Units::IOverridableComponent>(unit.Get()));
    for (const auto& component : components) add(component);
}

void UnitOverridesController::Record(OverridingObjectData& record, Units::UnitType unitType) {
    Units::IOverridableComponent* component = record.component.Get();
    record.isRecorded = component != nullptr;
    if (component == nullptr) {
        record.defaultData.reset();
        return;
    }
    // A use count of 1 means that this record is the sole holder, so overwriting in place changes
    // nothing for anyone else. If the refresh returns false, a new object is fetched below.
    if (record.defaultData != nullptr && record.defaultData.use_count() == 1 &&
        component->RefreshCurrentOverridingData(unitType, *record.defaultData))
        return;
    record.defaultData = component->GetCurrentOverridingData(unitType);
}

void UnitOverridesController::ApplyOverrides() {
    if (!unit) return;
    UpdateRecords();
    const Units::UnitType unitType = unit->GetUnitType();
    for (OverridingObjectData& record : allOverridingObjectData) Record(record, unitType);

    notAccepted.clear();
    for (const auto& data : overridesData) {
        if (!data) continue;
        const Units::IOverridingData& record = *data;
        const std::type_index type(typeid(record));
        bool accepted = false;
        for (const OverridingObjectData& r : allOverridingObjectData) {
            if (!r.isRecorded || r.overridingDataType != type) continue;
            accepted = true;
            if (Units::IOverridableComponent* component = r.component.Get())
                component->TryApplyOverridingData(data.get());
        }
        if (!accepted) notAccepted.push_back(data);
    }
    if (unit) unit->TryOverrideRuntimeComponentConfigs(notAccepted);
    // Drops the shared ownership but keeps the vector's capacity for the next apply.
    notAccepted.clear();
}

void UnitOverridesController::RevertOverrides() {
    for (const OverridingObjectData& r : allOverridingObjectData)
        if (r.isRecorded)
            if (Units::IOverridableComponent* component = r.component.Get())
                component->TryApplyOverridingData(r.defaultData.get());
    if (unit) unit->ClearRuntimeComponents();
}

}  // namespace Level
