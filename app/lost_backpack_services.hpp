#pragma once
// InstallLostBackpackServices connects the lost backpack at death to the
// services above the inventory: the equipment, the lost backpack's looting object (made from the backpack
// settings' template under the level, or a bare object when no template is
// authored) and its map markers. ConnectServices runs it.
namespace Game {

void InstallLostBackpackServices();

}  // namespace Game
