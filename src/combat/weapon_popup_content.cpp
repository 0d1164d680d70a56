/*
 * Turns the stats of a weapon item into popup rows, leaving the info untouched for an item of
 * another class.
 */
#include "combat/weapon_popup_content.hpp"

#include <memory>

#include "combat/backpack_weapon_item.hpp"
#include "combat/weapon_items.hpp"
#include "ui/model/stat_info.hpp"
#include "ui/popups/item_popup_info.hpp"

namespace Combat {

void FillWeaponPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info) {
    const auto* weapon = dynamic_cast<const Weapons::Data::BackpackWeaponItem*>(&item);
    if (weapon == nullptr) return;
    auto stats = std::make_shared<UI::StatInfos>();
    for (const auto& [stat, value] : Inventory::WeaponItems::GetWeaponStats(*weapon))
        stats->push_back(std::make_shared<UI::StatInfo>(stat, value));
    // Replaces any earlier rows rather than adding to them; a weapon without stats leaves an empty
    // list, not null.
    info.stats = std::move(stats);
}

}  // namespace Combat
