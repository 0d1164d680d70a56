#pragma once
// PlayerAdditionalBackpacksManager: the player's additional backpacks
// (application-wide, made by the application container with no arguments).
// Its work (the extra bag) comes with the inventory.
namespace Inventory {

class PlayerAdditionalBackpacksManager {};

}  // namespace Inventory
