#pragma once
// CraftItemRemoteSettingsList: remote overrides of craft recipes
// ("crafted_items_remote_settings"), by item key: hide the recipe from the
// craft menu, replace its ingredients (an empty list keeps the asset's), and
// its unlock rule.
//
// It reads its own remote text: the general JSON form, after which each
// entry's rule is built from its {type, json} form.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object_custom_save_info.hpp"
#include "crafting/model/i_available_type.hpp"
#include "inventory/model/item_data.hpp"
#include "persistence/records/i_nuvokit_text_custom_parser.hpp"

namespace Crafting {

struct CraftItemRemoteSettings {
    std::string itemKey;
    bool shouldDisableInCraftMenu = false;
    std::vector<Inventory::ItemData> ingredients;
    Core::JsonObjectCustomSaveInfo availableTypeString;
    // Built from availableTypeString; none without a rule. Not read from
    // the text.
    std::shared_ptr<Craft::OpenType::IAvailableType> availableType;
};
BOOST_DESCRIBE_STRUCT(CraftItemRemoteSettings, (),
                      (itemKey, shouldDisableInCraftMenu, ingredients, availableTypeString))

class CraftItemRemoteSettingsList : public NuvoKit::INuvoKitTextCustomParser {
public:
    std::vector<CraftItemRemoteSettings> craftedItemsRemoteSettings;

    // Each entry's rule written into its availableTypeString, then the
    // record in the general JSON.
    std::string GetTextValue() override;
    // The list read from the text in the general JSON (an empty list for an
    // empty or unreadable text, logged); then each entry's rule: none for an
    // empty json, else the class named by its type read in the engine form
    // (an unknown class gives none).
    void CreateObject(const std::string& value) override;

    BOOST_DESCRIBE_CLASS(CraftItemRemoteSettingsList, (), (craftedItemsRemoteSettings), (), ())
};

}  // namespace Crafting
