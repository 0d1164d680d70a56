#pragma once
// The item stores and what the inventory needs from above it.
//
// AllItemsStores: the nine item-store singletons in the order start-up
// registers them: collectable, first-aid kit, weapon, backpack container,
// armour, clothes, currency, gacha chest, spell book.
//
// InstallItemServices connects the inventory's seams to the services above
// it: the healing service of the first-aid kits, the spells' extra-damage
// condition of the weapon data factory, what the player storage asks of the
// scene loader (whether the player base is the current scene), the missions
// and the equipment (PlayerStorageServices), and the item info popups'
// content of each item kind that adds to the name and description (weapons,
// clothes, first-aid kits, collectables, spell books).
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
void InstallItemServices();
void InitializeItems();

}  // namespace Game
