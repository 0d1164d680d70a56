/*
 * Lists the item stores and performs the item part of start-up in one call, the list feeding the
 * registration step.
 */
#include "app/item_services.hpp"

#include "combat/clothes_items.hpp"
#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_items.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/items/armor_items.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/items/gacha_chests_items.hpp"
#include "inventory/items/non_removable_items_controller.hpp"
#include "inventory/model/items_factory.hpp"
#include "skills/spell_books/spell_book_items.hpp"

namespace Game {

// The vector holds plain pointers to the singletons, so a caller borrows the stores and must not
// delete them.
std::vector<Inventory::IItemsStore*> AllItemsStores() {
    return {Inventory::CollectableItems::Instance(), Inventory::FirstAidKitItems::Instance(),
            Inventory::WeaponItems::Instance(),      Inventory::BackpackContainerItems::Instance(),
            Inventory::ArmorItems::Instance(),       Combat::ClothesItems::Instance(),
            Inventory::CurrencyItems::Instance(),    Inventory::GachaChestsItems::Instance(),
            Skills::SpellBookItems::Instance()};
}

// There is no guard against a second call: it resets the factory and registers the stores again.
// Keep the order, which follows the start-up sequence.
void InitializeItems() {
    Inventory::WeaponDataFactory::ResetAll();
    Inventory::ItemsFactory::InitializeStores(AllItemsStores());
    Inventory::NonRemovableItemsController::Initialize();
    Combat::WeaponRemoteConfigController::Initialize();
}

}  // namespace Game
