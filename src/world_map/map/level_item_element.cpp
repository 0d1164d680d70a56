/*
 * Fills an item cell from a backpack item or from a ready icon, popup builder and amount. The item
 * overload only gathers those three values and hands them to the other one, which does the display
 * work. The popup record is not made at that point: PopupInfo runs the stored builder on first
 * demand and keeps the result until the next Initialize.
 */
#include "world_map/map/level_item_element.hpp"

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/popups/item_popup_info.hpp"

namespace WorldMap {

void LevelItemElement::Initialize(const std::shared_ptr<Inventory::IBackpackItem>& backpackItem) {
    item = backpackItem;
    Engine::Ref<Engine::Sprite> icon;
    if (backpackItem)
        if (const auto* withIcon = dynamic_cast<const Inventory::IIcon*>(backpackItem->BackpackUiItemData()))
            icon = withIcon->Icon();
    // The builder holds the item weakly, so it never prolongs the item's life and gives no popup
    // once the item is gone.
    std::weak_ptr<Inventory::IBackpackItem> weak = backpackItem;
    Initialize(
        icon,
        [weak]() -> std::shared_ptr<const UI::IPopupInfo> {
            const std::shared_ptr<Inventory::IBackpackItem> shown = weak.lock();
            if (!shown) return nullptr;
            return std::make_shared<UI::ItemPopupInfo>(*shown);
        },
        backpackItem ? backpackItem->Amount() : 0);
}

void LevelItemElement::Initialize(const Engine::Ref<Engine::Sprite>& icon, PopupBuilder builder, int itemAmount) {
    if (itemImage) itemImage->sprite = icon;
    createPopupInfo = std::move(builder);
    // Without this reset a reused cell would go on showing the popup record of its former content.
    cachedPopupInfo.reset();
    amount = itemAmount;
    if (amountContainer) amountContainer->SetActive(itemAmount >= 1);
    if (itemAmount < 1) return;
    if (Engine::UI::Text* text = amountText.Get()) {
        text->SetText(std::to_string(itemAmount));
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(text->transform()))
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

std::shared_ptr<const UI::IPopupInfo> LevelItemElement::PopupInfo() const {
    // A null result is not kept, so the builder is asked again on the next call.
    if (!cachedPopupInfo && createPopupInfo) cachedPopupInfo = createPopupInfo();
    return cachedPopupInfo;
}

void LevelItemElement::Show(float delay) {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) animation->Show(false, nullptr, delay);
}

void LevelItemElement::Hide() {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) animation->Hide(false);
}

}  // namespace WorldMap
