/*
 * Listens to wallet and spell events and passes each on as a call to the static AnalyticManager.
 * The constructor subscribes the private handlers and records in two flags what it attached, and
 * Dispose undoes exactly what those flags record. The handlers keep no state between events: they
 * turn the event's arguments into the text and numbers that the manager takes.
 */
#include "persistence/analytics_controller/analytic_controller.hpp"

#include <cstdlib>
#include <limits>

#include "core/extensions/string_extensions.hpp"
#include "inventory/model/storage_type.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"

namespace Persistence {
namespace {

using FyrnCommon::Extensions::StringExtensions;

// |value|, with the one value that has no positive int taken as the largest.
int AbsoluteAmount(int value) {
    // Widening comes before the absolute value because negating the smallest int overflows int. So
    // -30 gives 30, while -2147483648 becomes 2147483648 as a long long and is then capped at
    // 2147483647.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    return magnitude > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(magnitude);
}

std::string Category(const Skills::SpellInfo& spell) {
    return StringExtensions::ToSnakeCase(spell.spellConfig.category);
}
std::string Name(const Skills::SpellInfo& spell) { return StringExtensions::ToSnakeCase(spell.skill.skillType); }

}  // namespace

AnalyticController::AnalyticController(Core::Currency::CurrencyManager* currencyManager,
                                       Skills::SpellsManager* spellsManager)
    : currencyManager(currencyManager), spellsManager(spellsManager) {
    // A null manager is accepted: its flag stays false, so Dispose never touches that pointer.
    if (currencyManager != nullptr) {
        currencyManager->GetModel().OnCurrencyChanged.Add(this, &AnalyticController::CurrencyManager_OnCurrencyChanged);
        isCurrencyHandlerAdded_ = true;
    }
    // The controller is fetched only after the enabled check, so a disabled spells model adds no
    // handlers, even if it is enabled later.
    if (spellsManager != nullptr && spellsManager->model.IsEnabled()) {
        Skills::SpellsController& spells = spellsManager->GetSpellsController();
        spells.OnSpellEquipped.Add(this, &AnalyticController::SpellsControllerOnSpellEquipped);
        spells.OnSpellUnequipped.Add(this, &AnalyticController::SpellsControllerOnSpellUnequipped);
        spells.OnSpellUpgraded.Add(this, &AnalyticController::SpellsControllerOnSpellUpgraded);
        areSpellHandlersAdded_ = true;
    }
}

// The qualified call states what a destructor does anyway: a derived class's override of Dispose
// does not run from here.
AnalyticController::~AnalyticController() { AnalyticController::Dispose(); }

// Clearing each flag after removal makes a second call harmless, such as an explicit Dispose
// followed by the destructor.
void AnalyticController::Dispose() {
    if (isCurrencyHandlerAdded_) {
        currencyManager->GetModel().OnCurrencyChanged.Remove(this,
                                                             &AnalyticController::CurrencyManager_OnCurrencyChanged);
        isCurrencyHandlerAdded_ = false;
    }
    if (areSpellHandlersAdded_) {
        Skills::SpellsController& spells = spellsManager->GetSpellsController();
        spells.OnSpellEquipped.Remove(this, &AnalyticController::SpellsControllerOnSpellEquipped);
        spells.OnSpellUnequipped.Remove(this, &AnalyticController::SpellsControllerOnSpellUnequipped);
        spells.OnSpellUpgraded.Remove(this, &AnalyticController::SpellsControllerOnSpellUpgraded);
        areSpellHandlersAdded_ = false;
    }
}

void AnalyticController::CurrencyManager_OnCurrencyChanged(const std::string& key, int amountTotal, int changedAmount,
                                                           const std::string& placement) {
    // The sign is read from the original change, since the amount passed has lost it: -30 sends 30
    // with false, and 0 sends 0 with false.
    AnalyticManager::TrackResourceMovement(key, AbsoluteAmount(changedAmount), placement, changedAmount > 0,
                                           Inventory::StorageType::Player, amountTotal);
}

void AnalyticController::SpellsControllerOnSpellEquipped(Skills::SpellInfo* spell) {
    // The check must come first, because the arguments below dereference the spell.
    if (spell == nullptr) return;
    AnalyticManager::BookSkillEquipped(spell->skill.level, Category(*spell), Name(*spell));
}

void AnalyticController::SpellsControllerOnSpellUnequipped(Skills::SpellInfo* spell) {
    if (spell == nullptr) return;
    AnalyticManager::BookSkillUnequipped(spell->skill.level, Category(*spell), Name(*spell));
}

void AnalyticController::SpellsControllerOnSpellUpgraded(Skills::SpellInfo* spell, const std::string& context) {
    if (spell == nullptr) return;
    AnalyticManager::BookSkillUpgraded(spell->skill.level, Category(*spell), Name(*spell), context);
}

}  // namespace Persistence
