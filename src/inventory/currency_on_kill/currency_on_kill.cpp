/*
 * Pays a currency reward when a unit is killed and announces it. The configuration settles which
 * item applies, the authored one or an override accepted by TryApplyOverridingData.
 * CreateComponent copies that configuration into a component, so later overrides do not reach a
 * component already made. Kill then pays through the wallet's controller and raises the event
 * shared with the announcers.
 */
#include "inventory/currency_on_kill/currency_on_kill.hpp"

#include <string>

#include "core/architecture/game_extensions.hpp"
#include "inventory/currency/currency_controller.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "inventory/currency_on_kill/currency_on_kill_announcer_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"

namespace Inventory {

const Inventory::CurrencyItem& CurrencyOnKillConfig::CurrencyItem() const {
    // Only the type decides: an override naming a currency with amount 0 still replaces an
    // authored 10, and the kill then adds 0.
    return overrideData.currencyItem.currencyType != CurrencyType::None ? overrideData.currencyItem : currencyItem;
}

std::unique_ptr<Units::IUnitRuntimeComponent> CurrencyOnKillConfig::CreateComponent() {
    return std::make_unique<CurrencyOnKillComponent>(*this);
}

void CurrencyOnKillConfig::TryApplyOverridingData(const CurrencyOnKillOverride& overridingData) {
    const Inventory::CurrencyItem& item = overridingData.currencyItem;
    // An override without a currency passes this check and is stored, which puts the authored item
    // back in force.
    if (item.currencyType != CurrencyType::None && item.amount < 0) {
        Engine::Log::Error("Currency on kill: an override paying " + std::to_string(item.amount) + " " +
                           std::string(Engine::EnumName(item.currencyType)) + " is below 0 and is ignored");
        return;
    }
    overrideData = overridingData;
}

std::shared_ptr<Units::IOverridingData> CurrencyOnKillConfig::GetCurrentOverridingData(Units::UnitType unitType) {
    (void)unitType;
    return std::make_shared<CurrencyOnKillOverride>(currencyItem);
}

Engine::Event<CurrencyType, int>& CurrencyOnKillComponent::OnCurrencyAdded() {
    return CurrencyOnKillAnnouncerController::OnCurrencyAdded();
}

void CurrencyOnKillComponent::Kill() {
    Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer();
    auto* manager = container == nullptr ? nullptr : container->TryResolve<Core::Currency::CurrencyManager>();
    if (manager == nullptr) return;
    const Inventory::CurrencyItem item = config.CurrencyItem();
    if (item.amount < 0) {
        Engine::Log::Error("Currency on kill: the authored " + std::to_string(item.amount) + " " +
                           std::string(Engine::EnumName(item.currencyType)) + " is below 0; nothing is paid");
        return;
    }
    // Paying comes first, so the wallet's own change events run before the announcers hear of the
    // kill.
    manager->GetCurrencyController().AddCurrency(item, ANALYTIC_PLACEMENT);
    OnCurrencyAdded().Raise(item.currencyType, item.amount);
}

}  // namespace Inventory
