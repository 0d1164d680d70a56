/*
 * Looks up a currency item's display data by its key and builds the action that credits the item's
 * amount through the currency manager.
 */
#include "inventory/currency/backpack_currency_item.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_items.hpp"
#include "inventory/currency/currency_manager.hpp"
#include "platform/log/log.hpp"

namespace Currency {

const ::Inventory::IBackpackUiItemData* BackpackCurrencyItem::BackpackUiItemData() const {
    return ::Inventory::CurrencyItems::GetData(key);
}

std::string BackpackCurrencyItem::KeyWithoutPrefix() const { return KeyWithout(::Inventory::CurrencyItems::PREFIX); }

BackpackCurrencyItem::AddItemAction BackpackCurrencyItem::CustomAddItemAction() const {
    // Key and amount are copied in when the action is built, so it does not need the item to
    // outlive it, and a later change to the item's amount does not alter what is paid.
    return [currencyKey = key, currencyAmount = amount](const std::string& placement) {
        // The manager is resolved on each call, not when the action is built.
        Engine::DI::DiContainer* container = Core::GameExtensions::ApplicationContainer();
        auto* manager = container == nullptr ? nullptr : container->TryResolve<Core::Currency::CurrencyManager>();
        if (manager == nullptr) {
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("BackpackCurrencyItem: no wallet to pay " +
                                                                      std::to_string(currencyAmount) + " " +
                                                                      Engine::Log::Printable(currencyKey));
            // Nothing is credited here, and the caller gets no result to tell it so; only the log
            // shows the amount and key.
            return;
        }
        manager->GetCurrencyController().AddCurrency(currencyKey, currencyAmount, placement);
    };
}

}  // namespace Currency
