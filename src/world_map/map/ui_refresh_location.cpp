/*
 * Runs the refresh offer of one location: a button made from the settings, a click paid by ad or
 * currency, and a countdown view. CreateButton keeps the settings and the refresh callback that
 * Button_OnClick later uses. The callback decides whether the refresh goes ahead. It may also
 * destroy this object, so what is needed afterwards is copied first or guarded by the life token.
 */
#include "world_map/map/ui_refresh_location.hpp"

#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "platform/object/game_object.hpp"
#include "ui/currency/currency_ui_data_of.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/widgets/custom_group_container.hpp"
#include "world_map/map/refresh_location_views.hpp"

namespace WorldMap {

void UiRefreshLocation::CreateButton(UI::CustomGroupContainer* groups, const RefreshingLocation& settings,
                                     int refreshesLeft, std::function<bool()> onRefresh) {
    container = Engine::Ref<UI::CustomGroupContainer>(groups);
    // Kept as a copy, so a later click does not depend on the caller's settings object.
    refreshingLocation = settings;
    UI::CustomButton* button = nullptr;
    if (settings.canRefreshByAds) {
        if (groups != nullptr && refreshLocationAdButtonTemplate)
            if (RefreshLocationAdButton* made = groups->InstantiateElement(refreshLocationAdButtonTemplate.Get())) {
                Persistence::AdsController::TrackRewardedOffer(AD_PLACEMENT);
                made->gameObject()->SetActive(true);
                made->SetLimit(refreshesLeft, settings.refreshesCount);
                button = made;
            }
    } else if (groups != nullptr && refreshLocationCurrencyButtonTemplate) {
        if (RefreshLocationCurrencyButton* made =
                groups->InstantiateElement(refreshLocationCurrencyButtonTemplate.Get())) {
            made->Initialize(UI::CurrencyUiDataOf(settings.refreshCurrency.currencyType),
                             settings.refreshCurrency.amount, true, "");
            made->SetLimit(refreshesLeft, settings.refreshesCount);
            button = made;
        }
    }
    refreshLocationButton = Engine::Ref<UI::CustomButton>(button);
    // With no container, no template or no instance there is nothing to follow, and the new
    // callback is not stored.
    if (button == nullptr) return;
    clicked = button->OnClick.Subscribe([this](UI::CustomButton*) { Button_OnClick(); });
    button->Show(false);
    onRefreshClicked = std::move(onRefresh);
}

void UiRefreshLocation::Button_OnClick() {
    if (refreshingLocation.canRefreshByAds) {
        std::weak_ptr<bool> life = alive;
        Persistence::AdsController::ShowRewarded(AD_PLACEMENT, [this, life](bool isSuccess) {
            if (life.expired() || !isSuccess || !onRefreshClicked) return;
            // The local copy keeps the function alive while it runs, even if the refresh destroys
            // this object and its member.
            const std::function<bool()> refresh = onRefreshClicked;
            // A refused refresh keeps the subscription, so the button can be clicked again.
            if (refresh() && !life.expired()) clicked.Reset();
        });
        return;
    }
    auto* manager = UI::ResolveFromContainers<Core::Currency::CurrencyManager>();
    if (manager == nullptr || !onRefreshClicked) return;
    const Inventory::CurrencyItem price = refreshingLocation.refreshCurrency;
    // Checked before the refresh: a price of 20 with 15 in the wallet ends here, while with 20 the
    // refresh is tried and the price is taken only if it went ahead.
    if (manager->GetModel().GetAmount(price.currencyType) < price.amount) return;
    std::weak_ptr<bool> life = alive;
    const std::function<bool()> refresh = onRefreshClicked;
    if (!refresh()) return;
    manager->GetCurrencyController().AddCurrency(price.currencyType, -price.amount, CURRENCY_PLACEMENT);
    if (!life.expired()) clicked.Reset();
}

void UiRefreshLocation::ShowRefreshTimer() {
    if (RefreshingLocationView* view = refreshingLocationView.Get()) {
        view->gameObject()->SetActive(true);
        view->Show(false);
    }
}

void UiRefreshLocation::UpdateTimer(float seconds) {
    if (RefreshingLocationView* view = refreshingLocationView.Get()) view->SetTime(seconds);
}

void UiRefreshLocation::HideRefreshView() {
    if (RefreshingLocationView* view = refreshingLocationView.Get()) view->Hide(false);
    if (UI::CustomButton* button = refreshLocationButton.Get()) {
        // Clicks are dropped before the button is deactivated and removed. Empty containers are
        // disabled after the removal, so that the place this button leaves can count as empty.
        clicked.Reset();
        button->gameObject()->SetActive(false);
        if (UI::CustomGroupContainer* groups = container.Get()) {
            groups->RemoveItem(button->gameObject());
            groups->DisableEmptyContainers();
        }
    }
}

void UiRefreshLocation::TryHide() {
    // Done even when the button is already hidden or was never made, so further clicks reach no
    // handler here.
    clicked.Reset();
    if (UI::CustomButton* button = refreshLocationButton.Get())
        if (button->IsShow()) button->Hide(false);
}

}  // namespace WorldMap
