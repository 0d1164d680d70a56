#include "inventory/currency/currency_manager.hpp"

namespace Core::Currency {

CurrencyManager::CurrencyManager(const IItems* items, Inventory::ICurrencySaving* currencySaving)
    : ModelModule(std::make_shared<Model>(items)),
      controller_(AddController(std::make_unique<CurrencyController>(model, currencySaving))) {}

int CurrencyManager::SkipTicketsAmount() const { return model->GetAmount(Inventory::CurrencyType::SkipTickets); }

void CurrencyManager::SpendSkipTicket(const std::string& placement) {
    controller_->AddCurrency(Inventory::CurrencyType::SkipTickets, -1, placement);
}

}  // namespace Core::Currency
