#pragma once
// CraftSettings: the recipes of the crafting subsystem. This is the part the
// player storage asks (the ingredients a crafted item consumes); the
// crafting runtime completes it with its recipes. Until then the
// ingredients of each crafted item key are set by whoever needs them
// (tests); a key without a recipe consumes nothing.
#include <string>
#include <vector>

#include "crafting/model/i_crafted_item.hpp"
#include "inventory/model/item_data.hpp"

namespace Crafting {

class CraftSettings {
public:
    // The items (key and amount) that crafting the item consumes.
    static std::vector<Inventory::ItemData> GetIngredients(const ICraftedItem& craftedItem);

    // Stand-in for the recipes.
    static void SetIngredients(const std::string& craftedItemKey, std::vector<Inventory::ItemData> ingredients);
};

}  // namespace Crafting
