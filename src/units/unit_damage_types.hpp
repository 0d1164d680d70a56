#pragma once

namespace Units {

// Registers the components of a unit's health and damage: damage intake,
// health, healing, death and its explosion, armour, stun and the super hit.
void RegisterUnitDamageTypes();

}  // namespace Units
