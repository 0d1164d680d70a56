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
// InitializeItems is the items' part of the start-up sequence, once the
// remote configuration is there: the weapon data factory is reset, the nine
// stores are registered with the item factory, the weapons' remote
// configuration is handed over, and the non-removable items are read (before
// the missions and the player storage). Start-up runs it once per run.
#include <vector>

#include "inventory/model/i_items_store.hpp"

namespace Game {

std::vector<Inventory::IItemsStore*> AllItemsStores();
void InstallItemServices();
void InitializeItems();

}  // namespace Game
