#pragma once

namespace Units {

// Registers the bodies: bones and ragdolls, death forces, breaking body
// parts and slicing.
void RegisterUnitBodyTypes();

}  // namespace Units
