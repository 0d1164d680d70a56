#pragma once

namespace Units {

// Registers the unit sound components and the sound triggers of the player.
void RegisterUnitsSoundsTypes();

}  // namespace Units
