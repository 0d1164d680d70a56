/*
 * Turns a backpack item into the content of an info popup. Both Create overloads make a temporary
 * item through the factory and build the content from it; the constructor fills the common fields
 * first and then lets the item's kind add its own.
 */
#include "ui/popups/item_popup_info.hpp"

#include "combat/clothes_popup_content.hpp"
#include "combat/weapon_popup_content.hpp"
#include "core/logging/custom_debug.hpp"
#include "crafting/collectable_popup_content.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/log/log.hpp"
#include "skills/spell_books/spell_book_popup_content.hpp"
#include "units/first_aid_kit_popup_content.hpp"

namespace UI {

ItemPopupInfo::ItemPopupInfo(const Inventory::IBackpackItem& item) : key(item.Key()) {
    // An item without UI data keeps the default name and description unless its kind sets them
    // below.
    if (const Inventory::IBackpackUiItemData* uiData = item.BackpackUiItemData()) {
        name = uiData->Name();
        description = uiData->GetDescription(&item);
    }
    // Comes after the common fields, so a filler receives this object with the name and
    // description in place and can build on them or replace them.
    switch (item.BackpackItemType()) {
        case Inventory::BackpackItemType::Weapon:
            Combat::FillWeaponPopupInfo(item, *this);
            break;
        case Inventory::BackpackItemType::SpellBook:
            Skills::FillSpellBookPopupInfo(item, *this);
            break;
        case Inventory::BackpackItemType::Clothes:
            Combat::FillClothesPopupInfo(item, *this);
            break;
        case Inventory::BackpackItemType::FirstAidKit:
            Units::FillFirstAidKitPopupInfo(item, *this);
            break;
        case Inventory::BackpackItemType::CollectableItem:
            Crafting::FillCollectablePopupInfo(item, *this);
            break;
        default:
            break;
    }
}

std::shared_ptr<const ItemPopupInfo> ItemPopupInfo::Create(const std::string& itemKey) {
    std::shared_ptr<Inventory::IBackpackItem> item = Inventory::ItemsFactory::CreateBackPackItem(itemKey, 1, "", false);
    if (!item) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("No item " + Engine::Log::Printable(itemKey) +
                                                                  " to show an info popup of");
        return nullptr;
    }
    // The local item reference is dropped on return; the content holds its own copy of the key.
    return std::make_shared<const ItemPopupInfo>(*item);
}

std::shared_ptr<const ItemPopupInfo> ItemPopupInfo::Create(const Inventory::ItemData& itemData) {
    // Here the factory gets the whole item data instead of a key with fixed arguments; a failure
    // again gives null and one logged error.
    std::shared_ptr<Inventory::IBackpackItem> item = Inventory::ItemsFactory::CreateBackPackItem(itemData);
    if (!item) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("No item to show an info popup of");
        return nullptr;
    }
    return std::make_shared<const ItemPopupInfo>(*item);
}

}  // namespace UI
