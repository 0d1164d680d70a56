#pragma once
// The content types of the inventory.
namespace Inventory {

void RegisterInventoryTypes();

}  // namespace Inventory
