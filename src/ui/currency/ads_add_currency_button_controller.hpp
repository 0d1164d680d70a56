#pragma once
// AdsAddCurrencyButtonController: drives an AddCurrencyButton that pays a
// fixed amount of a currency for a rewarded ad (the skills window's bones
// button). A plain object owned by the window controller that makes it,
// which disposes it.
//
// Made with the button, the paid item, the ad placement and whether the
// control is active: the wallet and the currency UI table are resolved from
// the containers, the button shows the currency's icon and "GET +{0}" with
// the amount, its clicks are followed, then the control state is applied.
// ChangeControlState(true) from inactive reports a rewarded offer at the
// placement (AdsController::TrackRewardedOffer) and remembers it. Show
// shows the button (unlocking it) and, when the control is active and no
// offer was reported since the last Hide, reports one; Hide hides it and
// forgets the report.
//
// A click asks AdsController::ShowRewarded. When the ad closes with
// success the amount is added to the wallet with the placement as its
// placement, and the report is forgotten; OnRewardClose(success) is raised
// in every case; after a success while the control is active a new offer is
// reported. An ad that closes after the controller was disposed still pays
// the reward (the player watched it) but raises and reports nothing.
#include <memory>
#include <string>

#include "inventory/model/currency_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace UI {

class AddCurrencyButton;
class CustomButton;

class AdsAddCurrencyButtonController {
public:
    Engine::Event<bool> OnRewardClose;

    AdsAddCurrencyButtonController(AddCurrencyButton* addCurrencyButton, Inventory::CurrencyItem addedItem,
                                   std::string adsPlacement, bool isControlActive);
    ~AdsAddCurrencyButtonController();
    AdsAddCurrencyButtonController(const AdsAddCurrencyButtonController&) = delete;
    AdsAddCurrencyButtonController& operator=(const AdsAddCurrencyButtonController&) = delete;

    void ChangeControlState(bool isActive);
    void Show(bool isImmediate);
    void Hide();
    void Dispose();

    bool IsControlActive() const { return isControlActive; }
    bool WasRewardOffer() const { return wasRewardOffer; }

private:
    void AddCurrencyButton_OnClick(CustomButton* button);
    void RewardClosed(bool isSuccess);
    void ReportOffer();

    Engine::Ref<AddCurrencyButton> addCurrencyButton;
    std::string adsPlacement;
    Inventory::CurrencyItem addedItem;
    bool wasRewardOffer = false;
    bool isControlActive = false;
    bool isDisposed = false;
    // Lets an ad callback tell whether the controller still exists.
    std::shared_ptr<AdsAddCurrencyButtonController*> self;
};

}  // namespace UI
