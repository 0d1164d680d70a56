/*
 * Registers the two vehicle behaviours with the engine's content system, each under its own fixed
 * string name.
 */
#include "level_objects/vehicle/vehicle_types.hpp"

#include "level_objects/vehicle/rear_wheel_drive.hpp"
#include "platform/resources/content_registration.hpp"

namespace LevelObjects {

void RegisterVehicleTypes() {
    Engine::RegisterComponent<RearWheelDrive>("LevelObjects.RearWheelDrive");
    Engine::RegisterComponent<EasySuspension>("LevelObjects.EasySuspension");
}

}  // namespace LevelObjects
