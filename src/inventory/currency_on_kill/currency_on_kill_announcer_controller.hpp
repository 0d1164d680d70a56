#pragma once
// CurrencyOnKillAnnouncerController: made by a currency bar's owner with
// the bar's controller, it shows that currency's announcer over the player
// character when a kill pays the currency.
//
// It follows the static currency-on-kill event (OnCurrencyAdded: currency
// type, amount), which the units' CurrencyOnKillComponent raises. On an
// event of its bar's currency, while the main unit has a unit UI with an
// announcer container, it shows the announcer there: the currency UI data's
// announcer template, the data, the amount and the data's
// AnnouncerAnchoredPosition, taken from the pool, with no creation
// callback. Other currencies, and kills while there is no main unit UI,
// show nothing (the wallet is paid all the same).
//
// The currency UI table comes from the containers (the currency store
// without one). The main unit's UI is the one of the main-unit UI container
// (Units::IMainUnitUiContainer, the scene's characters container) that the
// containers bind at the time of the event; without one nothing is shown.
// Dispose stops following (the destructor disposes too).
#include "inventory/model/currency_type.hpp"
#include "platform/events/event.hpp"

namespace UI {
class CurrencyAnnouncerContainer;
class CurrencyBarController;
}  // namespace UI

namespace Inventory {

class ICurrencyUiItems;

class CurrencyOnKillAnnouncerController {
public:
    // The currency-on-kill event: a kill paid the amount of the currency.
    static Engine::Event<CurrencyType, int>& OnCurrencyAdded();
    // The main unit's announcer container now, or none.
    static UI::CurrencyAnnouncerContainer* MainUnitAnnouncers();

    explicit CurrencyOnKillAnnouncerController(UI::CurrencyBarController* currencyBarController);
    ~CurrencyOnKillAnnouncerController();
    CurrencyOnKillAnnouncerController(const CurrencyOnKillAnnouncerController&) = delete;
    CurrencyOnKillAnnouncerController& operator=(const CurrencyOnKillAnnouncerController&) = delete;

    void Dispose();
    // The gains of the bar's currency shown so far.
    int AnnouncedGains() const { return announcedGains; }

private:
    void OnCurrencyAdded_Handler(CurrencyType currencyType, int amount);

    CurrencyType currencyType = CurrencyType::None;
    const ICurrencyUiItems* currencyUiItems = nullptr;
    bool isFollowing = false;
    int announcedGains = 0;
};

}  // namespace Inventory
