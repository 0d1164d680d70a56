#pragma once
// The content and record types of the inventory: the item stores and the
// item kinds, registered under their full class names (the saved slot
// names).
namespace Inventory {

void RegisterInventoryTypes();

}  // namespace Inventory
