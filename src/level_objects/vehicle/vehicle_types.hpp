#pragma once

namespace LevelObjects {

// Registers the content types of the vehicle.
void RegisterVehicleTypes();

}  // namespace LevelObjects
