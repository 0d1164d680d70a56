/*
 * Reads an item's additional JSON by parsing a whole temporary record and copying out its one
 * field.
 */
#include "inventory/item_additional_info.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Inventory {

void WeaponAdditionalInfo::InitializeFromAdditionalData(const std::string& text) {
    // The fallback is a fresh record, so an empty text resets the durability to 0 instead of
    // keeping the earlier value.
    durability = Persistence::FyrnJson::GetFromJson(text, WeaponAdditionalInfo{}, true).durability;
}

void ClothesAdditionalInfo::InitializeFromAdditionalData(const std::string& text) {
    durabilityPercent = Persistence::FyrnJson::GetFromJson(text, ClothesAdditionalInfo{}, true).durabilityPercent;
}

}  // namespace Inventory
