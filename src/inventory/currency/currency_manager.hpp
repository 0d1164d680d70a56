#pragma once
// CurrencyManager: the wallet module: one Model over the key table and
// exactly one CurrencyController over that model and the currency saving.
// Start-up makes the one application-wide manager and binds it in the
// application container, also as the skip-ticket wallet of the ads
// controller. The manager does not own the key table or the saving.
#include <memory>
#include <string>

#include "core/modules/modules.hpp"
#include "inventory/currency/currency_controller.hpp"
#include "inventory/currency/currency_model.hpp"
#include "persistence/model/i_skip_tickets_wallet.hpp"
#include "platform/di/container.hpp"

namespace Core::Currency {

class CurrencyManager : public FYRNCommon::Modules::ModelModule<std::shared_ptr<Model>>,
                        public Persistence::ISkipTicketsWallet {
public:
    // Bound as the ads' skip-ticket wallet too.
    using DiInterfaces = Engine::DI::Interfaces<Persistence::ISkipTicketsWallet>;

    CurrencyManager(const IItems* items, Inventory::ICurrencySaving* currencySaving);

    Model& GetModel() const { return *model; }
    CurrencyController& GetCurrencyController() const { return *controller_; }

    int SkipTicketsAmount() const override;
    void SpendSkipTicket(const std::string& placement) override;

private:
    CurrencyController* controller_;
};

}  // namespace Core::Currency
