/*
 * Counts the positive gains of one currency announced through a shared static event. The
 * constructor takes the currency from the bar's controller and subscribes; Dispose, which the
 * destructor also calls, unsubscribes.
 */
#include "inventory/currency/currency_on_kill_announcer_controller.hpp"

#include "inventory/currency/views/currency_bar_controller.hpp"
#include "platform/util/static_reset.hpp"

namespace Inventory {

Engine::Event<CurrencyType, int>& CurrencyOnKillAnnouncerController::OnCurrencyAdded() {
    static Engine::Event<CurrencyType, int> event;
    // The initializer of a static runs once, so the clearing callback is registered a single time
    // however often the event is asked for.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

CurrencyOnKillAnnouncerController::CurrencyOnKillAnnouncerController(UI::CurrencyBarController* controller)
    : currencyType(controller != nullptr ? controller->CurrencyType() : CurrencyType::None) {
    OnCurrencyAdded().Add(this, &CurrencyOnKillAnnouncerController::OnCurrencyAdded_Handler);
    isFollowing = true;
}

CurrencyOnKillAnnouncerController::~CurrencyOnKillAnnouncerController() { Dispose(); }

void CurrencyOnKillAnnouncerController::Dispose() {
    // Makes a second Dispose do nothing, as when an owner disposes before destruction.
    if (!isFollowing) return;
    isFollowing = false;
    OnCurrencyAdded().Remove(this, &CurrencyOnKillAnnouncerController::OnCurrencyAdded_Handler);
}

void CurrencyOnKillAnnouncerController::OnCurrencyAdded_Handler(CurrencyType type, int amount) {
    if (type == currencyType && amount > 0) ++announcedGains;
}

}  // namespace Inventory
