#pragma once
// CurrencyOnKillAnnouncerController: made by a currency bar's owner with
// the bar's controller, it shows that currency's announcer over the player
// character when a kill pays the currency. This is its first form: it
// follows the static currency-on-kill event (OnCurrencyAdded: currency
// type, amount), which the currency-on-kill feature raises, and counts the
// gains of its bar's currency; the announcer over the unit comes with that
// feature, which owns the player's unit UI. Dispose stops following (the
// destructor disposes too).
#include "inventory/currency_type.hpp"
#include "platform/events/event.hpp"

namespace UI {
class CurrencyBarController;
}

namespace Inventory {

class CurrencyOnKillAnnouncerController {
public:
    // The currency-on-kill event: a kill paid the amount of the currency.
    static Engine::Event<CurrencyType, int>& OnCurrencyAdded();

    explicit CurrencyOnKillAnnouncerController(UI::CurrencyBarController* currencyBarController);
    ~CurrencyOnKillAnnouncerController();
    CurrencyOnKillAnnouncerController(const CurrencyOnKillAnnouncerController&) = delete;
    CurrencyOnKillAnnouncerController& operator=(const CurrencyOnKillAnnouncerController&) = delete;

    void Dispose();
    int AnnouncedGains() const { return announcedGains; }

private:
    void OnCurrencyAdded_Handler(CurrencyType currencyType, int amount);

    CurrencyType currencyType = CurrencyType::None;
    bool isFollowing = false;
    int announcedGains = 0;
};

}  // namespace Inventory
