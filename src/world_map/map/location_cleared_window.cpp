/*
 * Fills the loot popup from its info record and rebuilds it in place when the loot is repeated.
 * Show wires the buttons first and then runs CreateItems and RecreateMultiplier; the repeat
 * handler runs the same pair with the new data. That order matters, because FixPopupSize, reached
 * through RecreateMultiplier, counts rows from createdItems and reads isWithIncreaseReward. Awake
 * has to measure startPopupHeight before any of this, since each target height is worked out from
 * it and not from the current size.
 */
#include "world_map/map/location_cleared_window.hpp"

#include <algorithm>

#include "core/extensions/number_extensions.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"
#include "ui/buttons/custom_button.hpp"
#include "world_map/map/level_item_element.hpp"

namespace WorldMap {

std::string LocationClearedWindow::CheckContent() const {
    if (!levelItemElementTemplate) return "LocationClearedWindow: levelItemElementTemplate is not set";
    return {};
}

void LocationClearedWindow::Awake() {
    UI::BaseWindowWithInfo<LocationClearedWindowInfo>::Awake();
    // Measured once, so the additional height is added to the same base on each rebuild and does
    // not pile up over repeats.
    if (popupRectTransform) startPopupHeight = popupRectTransform->sizeDelta().y;
    targetPopupHeight = startPopupHeight;
}

void LocationClearedWindow::Show() {
    // The reference is tested after the base Show, so nothing below touches the members if the
    // window was destroyed during that call.
    const Engine::Ref<LocationClearedWindow> self(this);
    UI::BaseWindowWithInfo<LocationClearedWindowInfo>::Show();
    if (!self) return;
    const std::shared_ptr<LocationClearedWindowInfo> info =
        currentWindowInfo ? currentWindowInfo : std::make_shared<LocationClearedWindowInfo>();
    // A second Show without this would leave each button with two handlers.
    subscriptions.clear();
    uiAutoLootLocation.Initialize(info->locationType, 1, nullptr, BUTTON_TEXT, ANALYTIC_AUTO_LOOT_PLACEMENT);
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (close)
            subscriptions.push_back(close->OnClick.Subscribe([this](UI::CustomButton*) {
                uiAutoLootLocation.TryHide();
                Hide(nullptr, true);
            }));
    subscriptions.push_back(
        uiAutoLootLocation.OnAutoLoot.Subscribe([this](const UiAutoLootLocation::Items& items, float multiplier) {
            CreateItems(items);
            RecreateMultiplier(multiplier, false);
        }));
    CreateItems(info->items);
    RecreateMultiplier(info->multiplier, true);
}

void LocationClearedWindow::OnDestroy() {
    subscriptions.clear();
    UI::BaseWindowWithInfo<LocationClearedWindowInfo>::OnDestroy();
}

void LocationClearedWindow::CreateItems(const std::vector<std::shared_ptr<Inventory::IBackpackItem>>& items) {
    for (const Engine::Ref<LevelItemElement>& cell : createdItems)
        if (cell) Engine::DestroyImmediate(cell->gameObject());
    // Cleared before the early return below, so a window without a container or template counts
    // zero cells in FixPopupSize.
    createdItems.clear();
    Engine::Transform* parent = levelItemElementContainer ? levelItemElementContainer->transform() : nullptr;
    if (parent == nullptr || !levelItemElementTemplate) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        LevelItemElement* cell = Engine::Instantiate(levelItemElementTemplate.Get(), parent);
        if (cell == nullptr) continue;
        cell->gameObject()->SetActive(true);
        cell->Initialize(items[i]);
        // The delay follows the item's index: at 0.05 seconds the third item (i = 2) waits 0.1
        // seconds.
        cell->Show(delayBetweenItems * static_cast<float>(i));
        createdItems.emplace_back(cell);
    }
}

void LocationClearedWindow::RecreateMultiplier(float multiplier, bool isImmediate) {
    isWithIncreaseReward = !FyrnCommon::Extensions::FloatExtensions::Approximately(multiplier, 1.0f);
    if (increaseRewardInfo.increaseRewardGroup) increaseRewardInfo.increaseRewardGroup->SetActive(isWithIncreaseReward);
    if (isWithIncreaseReward && increaseRewardInfo.increasedRewardText)
        increaseRewardInfo.increasedRewardText->SetText(
            Engine::Format(MULTIPLIER_FORMAT, FyrnCommon::Extensions::FloatExtensions::ToPercentString(multiplier)));
    FixPopupSize(isImmediate);
}

void LocationClearedWindow::FixPopupSize(bool isImmediate) {
    // Both branches keep the column count at 1 or more, as it is the divisor below; a missing
    // container counts as one column.
    const int columns = levelItemElementContainer && levelItemElementContainer->HasFixedColumnCount()
                            ? std::max(1, levelItemElementContainer->constraintCount)
                            : std::max(1, levelItemElementContainer ? levelItemElementContainer->ColumnCount() : 1);
    const int cells = static_cast<int>(createdItems.size());
    // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and no cells give 0.
    const int rows = (cells + columns - 1) / columns;
    float height = startPopupHeight;
    if (isWithIncreaseReward && rows >= increaseRewardInfo.rowsCountForAdditionalHeight)
        height += increaseRewardInfo.additionalHeightWithMoreRows;
    // Stored before the early returns, so the target is known while a tween is still running and
    // even without a popup.
    targetPopupHeight = height;
    Engine::UI::RectTransform* popup = popupRectTransform.Get();
    if (popup == nullptr) return;
    if (isImmediate || increaseRewardInfo.changePopupSizeDuration <= 0) {
        SetPopupHeight(height);
        return;
    }
    // The tween's callbacks can run after this method has returned, so they hold a reference and
    // test it instead of using a bare this.
    const Engine::Ref<LocationClearedWindow> self(this);
    Engine::TweenTo<float>(
        [self] { return self && self->popupRectTransform ? self->popupRectTransform->sizeDelta().y : 0.0f; },
        [self](const float& value) {
            if (self) self->SetPopupHeight(value);
        },
        height, increaseRewardInfo.changePopupSizeDuration)
        ->SetLink(gameObject());
}

// Growing from 400 to 460 moves the popup up by 30. Only the difference from the present height
// counts, so the many small steps of a tween add up to the same shift as one immediate change.
void LocationClearedWindow::SetPopupHeight(float height) {
    Engine::UI::RectTransform* popup = popupRectTransform.Get();
    if (popup == nullptr) return;
    const float old = popup->sizeDelta().y;
    popup->SetSizeDelta({popup->sizeDelta().x, height});
    popup->SetAnchoredPosition(popup->anchoredPosition() + glm::vec2(0.0f, (height - old) / 2.0f));
}

}  // namespace WorldMap
