#pragma once

namespace LevelObjects {

// Registers the content types of the zones and the vehicle.
void RegisterZonesTypes();

}  // namespace LevelObjects
