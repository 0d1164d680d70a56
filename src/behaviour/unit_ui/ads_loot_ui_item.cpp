/*
 * Fills one loot entry from a backpack item, skipping whichever of its widgets is not set.
 */
#include "behaviour/unit_ui/ads_loot_ui_item.hpp"

#include <string>

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_ui_data.hpp"

namespace Behaviour {

void AdsLootUiItem::Initialize(const Inventory::IBackpackItem& item) {
    if (Engine::UI::Image* image = icon.Get()) {
        const auto* withIcon = dynamic_cast<const Inventory::IIcon*>(item.BackpackUiItemData());
        // An item without UI data or without an icon clears the sprite, so the template's picture
        // does not stay.
        image->sprite = withIcon != nullptr ? withIcon->Icon() : Engine::Ref<Engine::Sprite>();
    }
    std::string count = std::to_string(item.Amount());
    // An amount of 5 becomes "x5".
    count.insert(count.begin(), 'x');
    if (Engine::UI::Text* text = countText.Get()) text->SetText(count);
    if (Engine::UI::Text* shadow = countShadowText.Get()) shadow->SetText(count);
}

}  // namespace Behaviour
