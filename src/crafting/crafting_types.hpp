#pragma once
namespace Crafting {

// Registers the records of crafting that data may name.
void RegisterCraftingTypes();

}  // namespace Crafting
