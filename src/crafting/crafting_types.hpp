#pragma once

namespace Crafting {

// Registers the content and saved types of this folder.
void RegisterCraftingTypes();

}  // namespace Crafting
