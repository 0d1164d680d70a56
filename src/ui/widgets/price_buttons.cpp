/*
 * Passes a timer on to a button's viewer, and for price buttons writes the texts before switching
 * between two groups, so that the group matching the last price call is the active one. Unset
 * references are skipped.
 */
#include "ui/widgets/price_buttons.hpp"

#include "platform/ui/text.hpp"
#include "ui/widgets/ui_timer_viewer.hpp"

namespace UI {
namespace {

void Write(const std::vector<Engine::Ref<Engine::UI::Text>>& texts, const std::string& value) {
    for (const Engine::Ref<Engine::UI::Text>& text : texts)
        if (Engine::UI::Text* label = text.Get()) label->SetText(value);
}

}  // namespace

void AvailableInButton::SetTimer(Core::Timer* timer) {
    // A null timer unbinds the viewer and leaves its last text in place.
    if (UiTimerViewer* viewer = timerViewer.Get()) viewer->Initialize("", timer);
}

void SaleButton::ShowSale(bool isSale) {
    if (Engine::GameObject* sale = saleGroup.Get()) sale->SetActive(isSale);
    if (Engine::GameObject* plain = withoutSaleGroup.Get()) plain->SetActive(!isSale);
}

void SaleButton::SetPrice(const std::string& price) {
    Write(defaultPriceTexts, price);
    ShowSale(false);
}

void SaleButton::SetSalePrice(const std::string& price, const std::string& salePrice) {
    Write(defaultPriceTexts, price);
    Write(salePriceTexts, salePrice);
    ShowSale(true);
}

}  // namespace UI
