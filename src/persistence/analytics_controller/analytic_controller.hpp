#pragma once
// AnalyticController: turns the events of other services into analytics:
// every change of a currency becomes a resource movement of the player's
// storage (a gain an "income", a loss or a change of 0 an "outcome", with
// the currency's new total; a change without a placement sends nothing),
// and every change of the player's spells a book_skill event.
//
// The spell handlers are attached only when the spells model is enabled at
// creation. Dispose removes what the constructor added, whatever the spells
// model says then, and the destructor disposes, so no handler of a
// destroyed controller stays attached. Both managers must outlive the
// controller.
//
// It lies above the wallet and the spells (it takes their managers); the
// application container makes it once and disposes it with the container.
#include <string>

#include "inventory/currency/currency_manager.hpp"
#include "skills/spells_manager.hpp"

namespace Persistence {

class AnalyticController {
public:
    AnalyticController(Core::Currency::CurrencyManager* currencyManager, Skills::SpellsManager* spellsManager);
    AnalyticController(const AnalyticController&) = delete;
    AnalyticController& operator=(const AnalyticController&) = delete;
    virtual ~AnalyticController();

    virtual void Dispose();

private:
    void CurrencyManager_OnCurrencyChanged(const std::string& key, int amountTotal, int changedAmount,
                                           const std::string& placement);
    void SpellsControllerOnSpellEquipped(Skills::SpellInfo* spell);
    void SpellsControllerOnSpellUnequipped(Skills::SpellInfo* spell);
    void SpellsControllerOnSpellUpgraded(Skills::SpellInfo* spell, const std::string& context);

    Core::Currency::CurrencyManager* currencyManager;
    Skills::SpellsManager* spellsManager;
    bool isCurrencyHandlerAdded_ = false;
    bool areSpellHandlersAdded_ = false;
};

}  // namespace Persistence
