/*
 * Passes data, amount and visibility on to the separately authored parts of a currency bar, and
 * forwards its button's clicks. Each part is optional: a reference that is unset or destroyed
 * makes its step a no-op. The bar does not watch the wallet, so its caller has to push every new
 * amount through SetAmount.
 */
#include "ui/currency/currency_bar.hpp"

#include "inventory/model/currency_ui_data.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"

namespace UI {

void CurrencyBar::Awake() {
    if (CustomButton* button = currencyButton.Get()) button->OnClick.Add(this, &CurrencyBar::CurrencyButton_OnClick);
}

void CurrencyBar::OnDestroy() {
    if (CustomButton* button = currencyButton.Get()) button->OnClick.Remove(this, &CurrencyBar::CurrencyButton_OnClick);
}

void CurrencyBar::CurrencyButton_OnClick(CustomButton* /*button*/) { OnClick.Raise(); }

void CurrencyBar::Initialize(const Inventory::ICurrencyUiData* currencyUiData, int amount) {
    SetCurrencyType(currencyUiData);
    SetAmount(amount);
}

void CurrencyBar::SetCurrencyType(const Inventory::ICurrencyUiData* currencyUiData) {
    // The pointer is kept, not a copy, so the data must outlive its use through CurrencyItemData.
    // Null is stored as well, but then the previous type and icon stay.
    currencyItemData = currencyUiData;
    if (currencyUiData == nullptr) return;
    currencyType = currencyUiData->CurrencyType();
    if (Engine::UI::Image* image = currencyImage.Get()) image->sprite = currencyUiData->Icon();
}

void CurrencyBar::SetAmount(int amount) {
    // Plain digits without grouping: 1500 is shown as "1500".
    if (Engine::UI::Text* text = currencyAmountText.Get()) text->SetText(std::to_string(amount));
}

void CurrencyBar::EnableClickActions(bool isEnabled) {
    if (Engine::GameObject* plus = plusGroup.Get()) plus->SetActive(isEnabled);
    // Switches the toolkit button and leaves the OnClick subscription in place, so enabling again
    // needs no new subscription.
    if (CustomButton* button = currencyButton.Get())
        if (Engine::UI::Button* toolkit = button->Button()) toolkit->interactable = isEnabled;
}

void CurrencyBar::Show(bool isImmediate, Callback callback) {
    if (BaseAnimation* animation = showHideAnimation.Get()) animation->Show(isImmediate, std::move(callback));
}

// The parameters are in the opposite order to those of Show: here the callback comes first.
void CurrencyBar::Hide(Callback callback, bool isImmediate) {
    if (BaseAnimation* animation = showHideAnimation.Get()) animation->Hide(isImmediate, std::move(callback));
}

void CurrencyBar::EnableCanvas(bool isEnabled) {
    if (Engine::UI::Canvas* c = canvas.Get()) c->SetEnabled(isEnabled);
}

void CurrencyBar::EnableCanvasSorting(bool isEnabled) {
    // Sets only the flag; the sorting order itself is not touched here.
    if (Engine::UI::Canvas* c = canvas.Get()) c->overrideSorting = isEnabled;
}

}  // namespace UI
