#include "level/unit_overrides_controller.hpp"

#include "units/base_unit.hpp"

namespace Level {

UnitOverridesController::UnitOverridesController(Units::BaseUnit* unit,
                                                 std::vector<std::shared_ptr<Units::IOverridingData>> overridesData)
    : unit(unit), overridesData(std::move(overridesData)) {}

void UnitOverridesController::ApplyOverrides() {
    if (!unit) return;
    allOverridingObjectData.clear();
    allOverridingObjectData.reserve(1 + unit->UnitComponents().size());
    Units::UnitType unitType = unit->GetUnitType();
    auto record = [&](Units::IOverridableComponent* component) {
        allOverridingObjectData.push_back({Units::InterfaceRef<Units::IOverridableComponent>(component),
                                           component->OverridingDataType(),
                                           component->GetCurrentOverridingData(unitType)});
    };
    record(unit.Get());
    for (const auto& component : unit->UnitComponents())
        if (auto* overridable = dynamic_cast<Units::IOverridableComponent*>(component.Get())) record(overridable);

    std::vector<std::shared_ptr<Units::IOverridingData>> notAccepted;
    for (const auto& data : overridesData) {
        if (!data) continue;
        const Units::IOverridingData& record = *data;
        const std::type_index type(typeid(record));
        bool accepted = false;
        for (const OverridingObjectData& r : allOverridingObjectData) {
            if (r.overridingDataType != type) continue;
            accepted = true;
            if (Units::IOverridableComponent* component = r.component.Get())
                component->TryApplyOverridingData(data.get());
        }
        if (!accepted) notAccepted.push_back(data);
    }
    if (unit) unit->TryOverrideRuntimeComponentConfigs(notAccepted);
}

void UnitOverridesController::RevertOverrides() {
    for (const OverridingObjectData& r : allOverridingObjectData)
        if (Units::IOverridableComponent* component = r.component.Get())
            component->TryApplyOverridingData(r.defaultData.get());
    if (unit) unit->ClearRuntimeComponents();
}

void UnitOverridesController::ConnectToUnits() {
    Units::UnitOverridesFactory::SetSource(
        [](Units::BaseUnit* unit, std::vector<std::shared_ptr<Units::IOverridingData>> data)
            -> std::unique_ptr<Units::IUnitOverridesController> {
            return std::make_unique<UnitOverridesController>(unit, std::move(data));
        });
}

}  // namespace Level
