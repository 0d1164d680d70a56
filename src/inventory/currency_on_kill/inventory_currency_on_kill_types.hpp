#pragma once

namespace Inventory {

// Registers the content and saved types of this folder.
void RegisterInventoryCurrencyOnKillTypes();

}  // namespace Inventory
