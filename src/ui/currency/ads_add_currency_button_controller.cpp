/*
 * Reports rewarded offers for an ad button and pays its reward when the ad closes. Clicks go to
 * AddCurrencyButton_OnClick, whose ad callback pays first and then hands over to RewardClosed if
 * the controller is still usable. That callback can outlive the controller, so it works on copies
 * and on a weak handle to self.
 */
#include "ui/currency/ads_add_currency_button_controller.hpp"

#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "ui/currency/currency_buttons.hpp"
#include "ui/currency/currency_ui_data_of.hpp"
#include "ui/model/currency_view_services.hpp"

namespace UI {
AdsAddCurrencyButtonController::AdsAddCurrencyButtonController(AddCurrencyButton* button, Inventory::CurrencyItem item,
                                                               std::string placement, bool isActive)
    : addCurrencyButton(button),
      adsPlacement(std::move(placement)),
      addedItem(item),
      self(std::make_shared<AdsAddCurrencyButtonController*>(this)) {
    if (AddCurrencyButton* b = addCurrencyButton.Get()) {
        b->Initialize(CurrencyUiDataOf(addedItem.currencyType), addedItem.amount,
                      AddCurrencyButton::ADDED_AMOUNT_PATTERN);
        b->OnClick.Add(this, &AdsAddCurrencyButtonController::AddCurrencyButton_OnClick);
    }
    // isControlActive starts false, so passing true reports an offer here already; the first Show
    // then finds wasRewardOffer set and does not report a second one.
    ChangeControlState(isActive);
}

AdsAddCurrencyButtonController::~AdsAddCurrencyButtonController() {
    Dispose();
    *self = nullptr;
}

void AdsAddCurrencyButtonController::ReportOffer() {
    Persistence::AdsController::TrackRewardedOffer(adsPlacement);
    wasRewardOffer = true;
}

void AdsAddCurrencyButtonController::ChangeControlState(bool isActive) {
    // Only the step from inactive to active reports; repeating true does nothing more.
    if (isActive && !isControlActive) ReportOffer();
    isControlActive = isActive;
}

void AdsAddCurrencyButtonController::Show(bool isImmediate) {
    if (AddCurrencyButton* b = addCurrencyButton.Get()) b->Show(isImmediate, nullptr, true);
    if (isControlActive && !wasRewardOffer) ReportOffer();
}

void AdsAddCurrencyButtonController::Hide() {
    if (AddCurrencyButton* b = addCurrencyButton.Get()) b->Hide(false);
    wasRewardOffer = false;
}

void AdsAddCurrencyButtonController::Dispose() {
    // The destructor calls Dispose again after an owner has done so, hence the early return.
    if (isDisposed) return;
    isDisposed = true;
    if (AddCurrencyButton* b = addCurrencyButton.Get())
        b->OnClick.Remove(this, &AdsAddCurrencyButtonController::AddCurrencyButton_OnClick);
}

void AdsAddCurrencyButtonController::AddCurrencyButton_OnClick(CustomButton* /*button*/) {
    const std::weak_ptr<AdsAddCurrencyButtonController*> alive = self;
    const Inventory::CurrencyItem item = addedItem;
    const std::string placement = adsPlacement;
    Persistence::AdsController::ShowRewarded(placement, [alive, item, placement](bool isSuccess) {
        if (isSuccess) {
            // The wallet is resolved when the ad closes and not at the click, so no wallet pointer
            // is held while the ad runs.
            if (auto* wallet = ResolveFromContainers<Core::Currency::CurrencyManager>())
                wallet->GetCurrencyController().AddCurrency(item, placement);
            else
                FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                    "AdsAddCurrencyButtonController: no currency manager; the reward of " + placement +
                    " was not paid");
        }
        std::shared_ptr<AdsAddCurrencyButtonController*> owner = alive.lock();
        if (owner && *owner != nullptr && !(*owner)->isDisposed) (*owner)->RewardClosed(isSuccess);
    });
}

void AdsAddCurrencyButtonController::RewardClosed(bool isSuccess) {
    if (isSuccess) wasRewardOffer = false;
    const std::weak_ptr<AdsAddCurrencyButtonController*> alive = self;
    OnRewardClose.Raise(isSuccess);
    std::shared_ptr<AdsAddCurrencyButtonController*> owner = alive.lock();
    // Handlers of OnRewardClose may have destroyed this object. The member isDisposed is therefore
    // read last, after the handle has shown that the controller still exists.
    if (!owner || *owner == nullptr || isDisposed) return;
    if (isSuccess && isControlActive) ReportOffer();
}

}  // namespace UI
