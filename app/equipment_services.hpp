#pragma once
// InstallEquipmentServices connects what the units' weapons, holsters and
// clothes ask of the subsystems above them (Units::EquipmentServices): weapon
// items and weapons from the weapon store and its templates, the player's
// equipment slots (EquipmentDresser), the clothes store and the clothes'
// modifications, the remote weapon slots and clothes coefficients
// (AbTestController), the spells feature and the current level's key.
namespace Game {

void InstallEquipmentServices();

}  // namespace Game
