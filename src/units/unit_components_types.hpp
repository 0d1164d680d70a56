#pragma once

namespace Units {

// Registers the other components of a unit: animation, the weapons and
// clothes on the body, respawn, registration and the unit lists.
void RegisterUnitComponentsTypes();

}  // namespace Units
