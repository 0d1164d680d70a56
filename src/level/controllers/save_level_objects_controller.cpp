/*
 * Rebuilds the authored list of health components from the controller's own object hierarchy.
 */
#include "level/controllers/save_level_objects_controller.hpp"

#include "platform/object/game_object.hpp"
#include "units/health_unit_component.hpp"

namespace Level {

void SaveLevelObjectsController::FillAllEditor(const std::string& levelKey) {
    BaseLevelController::FillAllEditor(levelKey);
    // Emptied first, so repeated authoring runs leave no duplicates or stale entries.
    saveHealthUnitsComponents.clear();
    for (Units::HealthUnitComponent* health : gameObject()->GetComponentsInChildren<Units::HealthUnitComponent>(true))
        saveHealthUnitsComponents.emplace_back(health);
}

}  // namespace Level
