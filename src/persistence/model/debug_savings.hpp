#pragma once
// DebugSavings: the developer switches shown in the debug menu.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
// It owns one event, raised after every write of the spell-book generation
// debug switch.
#include "persistence/saving/save_manager.hpp"
#include "platform/events/event.hpp"

namespace Persistence {

class DebugSavings {
public:
    static constexpr const char* IS_BLOOD_ENABLED = "is_blood_enabled";
    static constexpr const char* SHOULD_ENABLE_SPELL_BOOK_GENERATION_DEBUG_UI =
        "should_enable_spell_book_generation_debug_ui";
    static constexpr const char* CAN_SHOW_ADD_ITEMS_ON_ITEMS_VIEW = "can_show_add_items_on_items_view";

    Engine::Event<> OnShouldEnableSpellBookGenerationDebugUiChanged;

    DebugSavings() = default;

    bool IsBloodEnabled() const;
    void SetIsBloodEnabled(bool value) const;
    bool ShouldEnableSpellBookGenerationDebugUi() const;
    void SetShouldEnableSpellBookGenerationDebugUi(bool value);
    bool CanShowAddItemsOnItemsView() const;
    void SetCanShowAddItemsOnItemsView(bool value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::DebugSavings& DebugSavings();
}
