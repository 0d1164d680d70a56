#pragma once
// CraftSettings: the recipes of the crafting subsystem: the ingredients a
// crafted item consumes, which the player storage asks. The ingredients of
// each crafted item key are set by their owners; a key without a recipe
// consumes nothing.
#include <string>
#include <vector>

#include "crafting/model/i_crafted_item.hpp"
#include "inventory/model/item_data.hpp"

namespace Crafting {

class CraftSettings {
public:
    // The items (key and amount) that crafting the item consumes.
    static std::vector<Inventory::ItemData> GetIngredients(const ICraftedItem& craftedItem);

    // Sets the ingredients that crafting the item consumes.
    static void SetIngredients(const std::string& craftedItemKey, std::vector<Inventory::ItemData> ingredients);
};

}  // namespace Crafting
