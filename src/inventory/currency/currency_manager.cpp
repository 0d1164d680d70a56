/*
 * Wires the wallet together: the base takes the new Model first, because the controller's
 * constructor already loads into it.
 */
#include "inventory/currency/currency_manager.hpp"

namespace Core::Currency {

CurrencyManager::CurrencyManager(const IItems* items, Inventory::ICurrencySaving* currencySaving)
    : ModelModule(std::make_shared<Model>(items)),
      controller_(AddController(std::make_unique<CurrencyController>(model, currencySaving))) {}

}  // namespace Core::Currency
