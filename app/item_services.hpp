#pragma once
// The item stores of start-up.
//
// AllItemsStores: the nine item-store singletons in the order start-up
// registers them: collectable, first-aid kit, weapon, backpack container,
// armour, clothes, currency, gacha chest, spell book.
//
// InitializeItems runs the items' steps of the start-up sequence back to
// back, for a run without that sequence: the weapon data factory's reset
// and the nine stores' registration with the item factory (its first
// phase), then the non-removable items and the weapons' remote
// configuration (its third).
#include <vector>

#include "inventory/model/i_items_store.hpp"

namespace Game {

std::vector<Inventory::IItemsStore*> AllItemsStores();
void InitializeItems();

}  // namespace Game
