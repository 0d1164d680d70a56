#pragma once
// CurrencyManager: the wallet module: one Model over the key table and
// exactly one CurrencyController over that model and the currency saving.
// Start-up makes the one application-wide manager and binds it in the
// application container. The manager does not own the key table or the
// saving.
#include <memory>

#include "core/modules/modules.hpp"
#include "inventory/currency/currency_controller.hpp"
#include "inventory/currency/currency_model.hpp"

namespace Core::Currency {

class CurrencyManager : public FYRNCommon::Modules::ModelModule<std::shared_ptr<Model>> {
public:
    CurrencyManager(const IItems* items, Inventory::ICurrencySaving* currencySaving);

    Model& GetModel() const { return *model; }
    CurrencyController& GetCurrencyController() const { return *controller_; }

private:
    CurrencyController* controller_;
};

}  // namespace Core::Currency
