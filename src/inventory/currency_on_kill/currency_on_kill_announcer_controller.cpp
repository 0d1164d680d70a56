/*
 * Turns a kill's currency gain into an announcer over the main unit, for the one currency that a
 * bar shows. The constructor fixes the currency and the UI table, then subscribes to a static
 * event that every instance shares. The handler drops other currencies, looks up the announcer
 * container afresh and shows the gain there. Dispose ends the subscription.
 */
#include "inventory/currency_on_kill/currency_on_kill_announcer_controller.hpp"

#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/model/currency_ui_data.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/currency/currency_announcer_container.hpp"
#include "ui/currency/currency_bar_controller.hpp"
#include "ui/currency/get_currency_announcer.hpp"
#include "ui/model/currency_view_services.hpp"
#include "units/characters_container.hpp"

namespace Inventory {

Engine::Event<CurrencyType, int>& CurrencyOnKillAnnouncerController::OnCurrencyAdded() {
    // A function-local static exists before its first subscriber or raiser can touch it. The
    // clearing hook is registered once, on the first call.
    static Engine::Event<CurrencyType, int> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

UI::CurrencyAnnouncerContainer* CurrencyOnKillAnnouncerController::MainUnitAnnouncers() {
    const Units::IMainUnitUiContainer* container = UI::ResolveFromContainers<Units::IMainUnitUiContainer>();
    const auto* holder = container != nullptr ? dynamic_cast<Behaviour::UnitObjectUi*>(container->UnitUi()) : nullptr;
    return holder != nullptr ? holder->CurrencyAnnouncerContainer() : nullptr;
}

CurrencyOnKillAnnouncerController::CurrencyOnKillAnnouncerController(UI::CurrencyBarController* controller)
    : currencyType(controller != nullptr ? controller->CurrencyType() : CurrencyType::None) {
    // A null controller leaves the currency at None, so the handler then reacts only to events of
    // that type.
    currencyUiItems = UI::ResolveFromContainers<ICurrencyUiItems>();
    if (currencyUiItems == nullptr) currencyUiItems = CurrencyItems::Instance();
    // The event gets the raw this pointer, so the object must stay alive until Dispose removes the
    // handler.
    OnCurrencyAdded().Add(this, &CurrencyOnKillAnnouncerController::OnCurrencyAdded_Handler);
    isFollowing = true;
}

CurrencyOnKillAnnouncerController::~CurrencyOnKillAnnouncerController() { Dispose(); }

void CurrencyOnKillAnnouncerController::Dispose() {
    // The flag makes a second call do nothing, so the destructor may follow an explicit Dispose.
    if (!isFollowing) return;
    isFollowing = false;
    OnCurrencyAdded().Remove(this, &CurrencyOnKillAnnouncerController::OnCurrencyAdded_Handler);
}

void CurrencyOnKillAnnouncerController::OnCurrencyAdded_Handler(CurrencyType type, int amount) {
    if (type != currencyType) return;
    UI::CurrencyAnnouncerContainer* announcers = MainUnitAnnouncers();
    if (announcers == nullptr) return;
    const ICurrencyUiData* uiData = currencyUiItems != nullptr ? currencyUiItems->GetCurrencyUiData(type) : nullptr;
    if (uiData == nullptr) return;
    // Counts events, not money: gains of 5 and 7 add 2. A gain that stopped at one of the checks
    // above is not counted.
    ++announcedGains;
    announcers->ShowAnnouncer(uiData->GetCurrencyAnnouncerTemplate().Get(), uiData, amount,
                              uiData->AnnouncerAnchoredPosition(), true);
}

}  // namespace Inventory
