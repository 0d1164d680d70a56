/*
 * Fills the widgets of a reward from an item record and passes show and hide on to the animated
 * element. Each widget reference is tested before use, so a view with one unset still serves the
 * others.
 */
#include "missions/rewards/item_reward_view.hpp"

#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace Missions {

void ItemRewardView::Initialize(const Inventory::ItemData& itemData) {
    data = itemData;
    const Inventory::IBackpackUiItemData* uiData = Inventory::ItemsFactory::GetUiData(itemData.itemKey);
    // With no UI data, or data without an icon, the cast gives null and the image keeps its
    // sprite.
    if (Engine::UI::Image* image = icon.Get())
        if (const auto* withIcon = dynamic_cast<const Inventory::IIcon*>(uiData)) image->sprite = withIcon->Icon();
    if (Engine::UI::Text* text = amountText.Get()) {
        // Appended: "x" + to_string(...) inserts at the front of the temporary,
        // where GCC 12 at -O3 reports a false -Wrestrict overlap.
        std::string amount = "x";
        amount += std::to_string(itemData.itemAmount);
        text->SetText(amount);
        // The type in the UI data wins; the record's own type decides only when there is no UI
        // data.
        const Inventory::BackpackItemType type = uiData != nullptr ? uiData->BackpackItemType() : itemData.itemType;
        text->gameObject()->SetActive(type == Inventory::BackpackItemType::CollectableItem ||
                                      type == Inventory::BackpackItemType::FirstAidKit);
    }
}

void ItemRewardView::Show(bool isImmediate, Callback callback) {
    // Without an animated element the callback does not run.
    if (UI::UiAnimatedElement* element = animatedItemElement.Get()) element->Show(isImmediate, std::move(callback));
}

void ItemRewardView::Hide(bool isImmediate, Callback callback) {
    if (UI::UiAnimatedElement* element = animatedItemElement.Get()) element->Hide(isImmediate, std::move(callback));
}

}  // namespace Missions
