/*
 * Fills a popup's stat lines from the modification that the item's key resolves to.
 */
#include "combat/clothes_popup_content.hpp"

#include <memory>

#include "combat/clothes_helper.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "ui/popups/item_popup_info.hpp"

namespace Combat {

void FillClothesPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info) {
    std::shared_ptr<IClothModification> modification = ClothesHelper::GetModification(item.Key());
    if (modification == nullptr) return;
    UI::StatInfos stats = modification->GetStats();
    // With no lines to show, info.stats keeps what it held instead of pointing to an empty list.
    if (!stats.empty()) info.stats = std::make_shared<UI::StatInfos>(std::move(stats));
}

}  // namespace Combat
