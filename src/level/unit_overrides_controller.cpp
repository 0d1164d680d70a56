#include "level/unit_overrides_controller.hpp"

#include "units/base_unit.hpp"

namespace Level {

UnitOverridesController::UnitOverridesController(Units::BaseUnit* unit,
                                                 std::vector<std::shared_ptr<Units::IOverridingData>> overridesData)
    : unit(unit), overridesData(std::move(overridesData)) {}

bool UnitOverridesController::TakeOverrides(const std::vector<std::shared_ptr<Units::IOverridingData>>& data) {
    overridesData = data;
    return true;
}

std::shared_ptr<Units::IOverridingData> UnitOverridesController::CurrentValues(Units::IOverridableComponent* component,
                                                                               Units::UnitType unitType) {
    for (OverridingObjectData& before : previousObjectData) {
        if (before.component.Get() != component || before.defaultData == nullptr) continue;
        std::shared_ptr<Units::IOverridingData> values = std::move(before.defaultData);
        if (values.use_count() == 1 && component->RefreshCurrentOverridingData(unitType, *values)) return values;
        break;
    }
    return component->GetCurrentOverridingData(unitType);
}

void UnitOverridesController::ApplyOverrides() {
    if (!unit) return;
    previousObjectData.swap(allOverridingObjectData);
    allOverridingObjectData.clear();
    allOverridingObjectData.reserve(1 + unit->UnitComponents().size());
    Units::UnitType unitType = unit->GetUnitType();
    auto record = [&](Units::IOverridableComponent* component) {
        allOverridingObjectData.push_back({Units::InterfaceRef<Units::IOverridableComponent>(component),
                                           component->OverridingDataType(), CurrentValues(component, unitType)});
    };
    record(unit.Get());
    for (const auto& component : unit->UnitComponents())
        if (auto* overridable = dynamic_cast<Units::IOverridableComponent*>(component.Get())) record(overridable);
    previousObjectData.clear();

    notAccepted.clear();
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
    notAccepted.clear();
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
