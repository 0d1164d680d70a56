/*
 * Converts the list to and from JSON in two steps, since an entry's live rule is not a described
 * field and travels only as availableTypeString.
 */
#include "crafting/model/craft_item_remote_settings_list.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Crafting {

using Craft::OpenType::IAvailableType;

std::string CraftItemRemoteSettingsList::GetTextValue() {
    // Must run before ToJson, or a rule changed only in availableType would be missing from the
    // text.
    for (CraftItemRemoteSettings& entry : craftedItemsRemoteSettings)
        entry.availableTypeString = Core::JsonObjectCustomSaveInfo(entry.availableType.get(), true);
    return Persistence::FyrnJson::ToJson(*this, false);
}

void CraftItemRemoteSettingsList::CreateObject(const std::string& value) {
    // Replaces the whole list, so earlier entries drop their rules.
    craftedItemsRemoteSettings =
        Persistence::FyrnJson::GetFromJson(value, CraftItemRemoteSettingsList{}, false).craftedItemsRemoteSettings;
    const Engine::RecordSlot slot =
        Core::JsonObjectCustomSaveInfo::Slot<IAvailableType>(Core::JsonSaveSlot::CraftRecipeOpenType);
    for (CraftItemRemoteSettings& entry : craftedItemsRemoteSettings)
        entry.availableType = entry.availableTypeString.CreateObject<IAvailableType>(slot, true);
}

}  // namespace Crafting
