#pragma once
// InstallEquipmentServices connects what the units' weapons, holsters and
// clothes ask of the subsystems above them (Units::EquipmentServices):
// weapons from the weapon store and its templates, the player's equipment
// slots (EquipmentDresser), the clothes store and the clothes' own
// modifications (ClothesHelper), and the current level's key.
namespace Game {

void InstallEquipmentServices();

}  // namespace Game
