/*
 * Offers one location's auto loot as a button and carries out the purchase when it is clicked.
 * Initialize settles the price, which through CanBeByAds decides both the kind of button and the
 * path a click takes. Both paths go through Process, which grants the items and raises OnAutoLoot.
 * The code allows for a listener destroying this object, so what follows Process uses copies or
 * checks the life token.
 */
#include "world_map/map/ui_auto_loot_location.hpp"

#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "offers/in_box_manager.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/currency/currency_ui_data_of.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/widgets/custom_group_container.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace WorldMap {

namespace {

// The container takes precedence over the parent; with no template, or nowhere to put the copy,
// the result is null.
template <class T>
T* Make(const T* original, UI::CustomGroupContainer* container, Engine::Transform* parent) {
    if (original == nullptr) return nullptr;
    if (container != nullptr) return container->InstantiateElement(original);
    return parent != nullptr ? Engine::Instantiate(original, parent) : nullptr;
}

}  // namespace

void UiAutoLootLocation::Initialize(LocationType location, int repeatCount, UI::CustomGroupContainer* container,
                                    const std::string& buttonText, const std::string& placement) {
    locationType = location;
    analyticAutoLootCounts = repeatCount;
    // The old price is cleared before the availability check receives it, so nothing of an earlier
    // location carries over.
    price = {};
    isAvailable = LevelLocationsDataHandler::IsAutoLootAvailable(location, price);
    if (!isAvailable) return;
    inBoxManager = UI::ResolveFromContainers<Offers::InBoxManager>();
    UpdateCurrencyButton(buttonText, container);
    analyticPlacement = placement;
}

void UiAutoLootLocation::UpdateCurrencyButton(const std::string& text, UI::CustomGroupContainer* container) {
    UI::CustomButton* button = nullptr;
    if (CanBeByAds()) {
        Persistence::AdsController::TrackRewardedOffer(AD_PLACEMENT);
        button = Make(adsButtonTemplate.Get(), container, autoLootButtonTransform.Get());
        if (button != nullptr) button->SetText(text);
    } else if (UI::CurrencyButton* currency =
                   Make(moreOneCurrencyButtonTemplate.Get(), container, autoLootButtonTransform.Get())) {
        currency->Initialize(UI::CurrencyUiDataOf(price.currencyType), price.amount, true, text);
        button = currency;
    }
    createdButton = Engine::Ref<UI::CustomButton>(button);
    if (button == nullptr) return;
    button->gameObject()->SetActive(true);
    button->Show(false);
    clicked = button->OnClick.Subscribe([this](UI::CustomButton*) { Button_OnClick(); });
}

void UiAutoLootLocation::Button_OnClick() {
    if (CanBeByAds()) {
        // The ad's result can arrive after this object is gone. The weak pointer expires with the
        // alive member and is tested before any other member is touched.
        std::weak_ptr<bool> life = alive;
        Persistence::AdsController::ShowRewarded(AD_PLACEMENT, [this, life](bool isSuccess) {
            if (life.expired() || !isSuccess) return;
            if (Process() && !life.expired()) Persistence::AdsController::TrackRewardedOffer(AD_PLACEMENT);
        });
        return;
    }
    auto* wallet = UI::ResolveFromContainers<Core::Currency::CurrencyManager>();
    if (wallet == nullptr || wallet->GetModel().GetAmount(price.currencyType) < price.amount) return;
    // Price and placement are copied because this object may no longer exist when Process returns.
    const Inventory::CurrencyItem paid = price;
    const std::string placement = analyticPlacement;
    // Payment comes last, so a location that yields nothing costs nothing: with 80 in the wallet
    // and a price of 50, a failed roll takes nothing and a successful one adds -50.
    if (!Process()) return;
    wallet->GetCurrencyController().AddCurrency(paid.currencyType, -paid.amount, placement);
}

bool UiAutoLootLocation::Process() {
    float multiplier = 1;
    const std::optional<Items> items = LevelLocationsDataHandler::GetAutoLootItems(locationType, multiplier);
    if (!items) return false;
    Persistence::AnalyticManager::AutoLotLocation(locationType, analyticAutoLootCounts);
    // The count grows after it is sent, so a start value of 0 reports 0 for the first loot and 1
    // for the second.
    ++analyticAutoLootCounts;
    if (inBoxManager != nullptr) inBoxManager->AddItems(*items, ANALYTIC_AUTO_LOOT_LOCATION);
    // Raised last, since no member may be read once the listeners have run.
    OnAutoLoot.Raise(*items, multiplier);
    return true;
}

void UiAutoLootLocation::TryHide() {
    if (UI::CustomButton* button = createdButton.Get())
        if (button->IsShow()) button->Hide(false);
}

}  // namespace WorldMap
