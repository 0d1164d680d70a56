#pragma once
// BackpackExtensions: conversions of the item kinds.
#include "crafting/model/vocabulary/craft_item_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Inventory {

class BackpackExtensions {
public:
    // The crafting kind of an item kind: None for None and collectables,
    // and for the kinds that are never crafted (currencies, gacha chests,
    // spell books, and any other value), which also log one error line.
    static Crafting::CraftItemType ToCraftItemType(BackpackItemType backpackItemType);
};

}  // namespace Inventory
