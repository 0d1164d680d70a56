#pragma once
// CurrencyController: the one controller of the wallet. It loads the saved
// wallet when it is made and changes it through AddCurrency, which raises
// the change events (currency_model.hpp) and then saves the whole wallet.
//
// An amount may be negative (spending is adding a negative amount) and a
// total has no bounds; callers check Model::GetAmount before they spend.
// The placement is the analytics placement of the change. A currency type
// or key that the key table does not know logs one error and changes
// nothing.
#include <memory>
#include <string>

#include "core/modules/modules.hpp"
#include "inventory/currency/currency_model.hpp"
#include "inventory/model/currency_item.hpp"
#include "inventory/model/i_currency_saving.hpp"

namespace Core::Currency {

class CurrencyController : public FYRNCommon::Modules::Controllers::ModelController<std::shared_ptr<Model>> {
public:
    // Puts every saved {currencyKey, amount} into the model, keys the table
    // does not know included (they stay untouched).
    CurrencyController(std::shared_ptr<Model> model, Inventory::ICurrencySaving* currencySaving);

    void AddCurrency(Inventory::CurrencyType currencyType, int amount, const std::string& placement);
    void AddCurrency(const std::string& currencyKey, int amount, const std::string& placement);
    void AddCurrency(const Inventory::CurrencyItem& currencyItem, const std::string& placement);

    void Dispose() override {}

private:
    void AddCurrency(const std::string& currencyKey, Inventory::CurrencyType currencyType, int amount,
                     const std::string& placement);
    void Save();

    Inventory::ICurrencySaving* currencySaving_;
};

}  // namespace Core::Currency
