#pragma once

namespace LevelObjects {

// Registers the content types of the zones.
void RegisterZonesTypes();

}  // namespace LevelObjects
