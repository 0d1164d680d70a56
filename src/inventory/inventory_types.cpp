/*
 * Binds the inventory's C++ types to the names under which content and saves refer to them. One
 * function registers the item stores and shared settings as settings assets, the backpack button
 * as a component, and then the item kinds as records through a small template helper.
 */
#include "inventory/inventory_types.hpp"

#include "inventory/currency/backpack_currency_item.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/items/armor_items.hpp"
#include "inventory/items/backpack_armor_item.hpp"
#include "inventory/items/backpack_collectable_item.hpp"
#include "inventory/items/backpack_container_item.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/items/backpack_gacha_chest_item.hpp"
#include "inventory/items/backpack_item.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/items/gacha_chests_items.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/model/general_backpack_items_ui_data.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/open_backpack_button.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Inventory {

namespace {

// An item kind under its full class name: the name its saved slots carry.
template <class T>
void RegisterItemKind(std::string fullName) {
    // IBackpackItem is the interface under which a saved slot's item is held, and BackpackItem is
    // the common base between it and the kinds. The name is passed by value and moved on, since it
    // is not needed here afterwards.
    Engine::RegisterRecord<T, IBackpackItem, BackpackItem>(std::move(fullName));
}

}  // namespace

void RegisterInventoryTypes() {
    // A store and its item kind are registered separately: the store holds the records of its
    // keys, while the kind is the stack in a slot that looks its record up by key.
    Engine::RegisterSettingsAsset<CollectableItems>("Inventory.CollectableItems");
    Engine::RegisterSettingsAsset<FirstAidKitItems>("Inventory.FirstAidKitItems");
    Engine::RegisterSettingsAsset<BackpackContainerItems>("Inventory.BackpackContainerItems");
    Engine::RegisterSettingsAsset<ArmorItems>("Inventory.ArmorItems");
    Engine::RegisterSettingsAsset<CurrencyItems>("Inventory.CurrencyItems");
    Engine::RegisterSettingsAsset<GachaChestsItems>("Inventory.GachaChestsItems");
    Engine::RegisterSettingsAsset<GeneralBackpackItemsUiData>("Inventory.GeneralBackpackItemsUiData");
    Engine::RegisterSettingsAsset<BackpackSettings>("Inventory.BackpackSettings");
    Engine::RegisterComponent<OpenBackpackButton>("Inventory.OpenBackpackButton");
    // The strings are part of the save format. Moving a class to another namespace must leave its
    // string as it is, or slots saved under the old name no longer match a registered kind.
    RegisterItemKind<TypesAndSettings::Item::BackpackCollectableItem>("TypesAndSettings.Item.BackpackCollectableItem");
    RegisterItemKind<::Currency::BackpackCurrencyItem>("Currency.BackpackCurrencyItem");
    RegisterItemKind<Character::Inventory::BackpackArmorItem>("Character.Inventory.BackpackArmorItem");
    RegisterItemKind<Character::Inventory::BackpackContainerItem>("Character.Inventory.BackpackContainerItem");
    RegisterItemKind<Character::Inventory::BackpackFirstAidItem>("Character.Inventory.BackpackFirstAidItem");
    RegisterItemKind<Character::Inventory::BackpackGachaChestItem>("Character.Inventory.BackpackGachaChestItem");
}

}  // namespace Inventory
