/*
 * Copies the heal detail lines that HealingController gives for the item's key into the popup's
 * stat rows, in the same order.
 */
#include "units/first_aid_kit_popup_content.hpp"

#include <memory>

#include "inventory/model/i_backpack_item.hpp"
#include "ui/model/stat_info.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "units/healing_controller.hpp"

namespace Units {

void FillFirstAidKitPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info) {
    const auto lines = HealingController::Instance().GetDetailedHealAmount(item.Key());
    // The kit's own line is always present, so fewer than two lines means no additional heal, and
    // info stays untouched.
    if (lines.size() < 2) return;
    auto stats = std::make_shared<UI::StatInfos>();
    for (const auto& [label, value] : lines) stats->push_back(std::make_shared<UI::StatInfo>(label, value));
    info.stats = std::move(stats);
}

}  // namespace Units
