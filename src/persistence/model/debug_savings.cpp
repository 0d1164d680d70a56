/*
 * Backs the debug switches with stored booleans whose defaults differ: blood and adding items on
 * the items view start on, the spell-book generation UI starts off.
 */
#include "persistence/model/debug_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

bool DebugSavings::IsBloodEnabled() const { return CustomPrefs::GetBool(IS_BLOOD_ENABLED, true); }
void DebugSavings::SetIsBloodEnabled(bool value) const { CustomPrefs::SetBool(IS_BLOOD_ENABLED, value); }

bool DebugSavings::ShouldEnableSpellBookGenerationDebugUi() const {
    return CustomPrefs::GetBool(SHOULD_ENABLE_SPELL_BOOK_GENERATION_DEBUG_UI, false);
}
void DebugSavings::SetShouldEnableSpellBookGenerationDebugUi(bool value) {
    CustomPrefs::SetBool(SHOULD_ENABLE_SPELL_BOOK_GENERATION_DEBUG_UI, value);
    // Raised after the write, so a handler that reads the switch back gets the new value; setting
    // the same value again raises it too.
    OnShouldEnableSpellBookGenerationDebugUiChanged.Raise();
}

bool DebugSavings::CanShowAddItemsOnItemsView() const {
    return CustomPrefs::GetBool(CAN_SHOW_ADD_ITEMS_ON_ITEMS_VIEW, true);
}
void DebugSavings::SetCanShowAddItemsOnItemsView(bool value) const {
    CustomPrefs::SetBool(CAN_SHOW_ADD_ITEMS_ON_ITEMS_VIEW, value);
}

}  // namespace Persistence

namespace Persistence {

// Handlers must subscribe on this instance, since any other DebugSavings object has its own event.
Persistence::DebugSavings& SaveManager::DebugSavings() { return Instance<Persistence::DebugSavings>(); }

}  // namespace Persistence
