/*
 * Fills the title and, where one is configured, the popup template for a spell book. The
 * two-argument overload resolves the skills view configuration from the containers and passes it
 * to the other overload, which does the work and accepts null. Level and book name come from the
 * item and its store data; the configuration adds the category's name and the template.
 */
#include "skills/spell_books/spell_book_popup_content.hpp"

#include "core/extensions/string_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/text/text_keys.hpp"
#include "platform/log/log.hpp"
#include "platform/util/format.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/spell_books/spell_book_item.hpp"
#include "skills/spell_books/spell_book_items.hpp"
#include "ui/model/currency_view_services.hpp"
#include "ui/popups/base_info_popup.hpp"
#include "ui/popups/item_popup_info.hpp"

namespace Skills {

void FillSpellBookPopupInfo(const Inventory::IBackpackItem& item, const ISkillsViewConfig* config,
                            UI::ItemPopupInfo& info) {
    const auto* book = dynamic_cast<const Game::Items::SpellBooks::SpellBookItem*>(&item);
    const auto* data = dynamic_cast<const SpellBookItemData*>(item.BackpackUiItemData());
    // Leaves info untouched for an item of another class or one without spell-book data.
    if (book == nullptr || data == nullptr) return;
    const std::string level = Core::TextKeys::GetLvl(book->GetLevel(), true);
    const ISpellCategoryViewData* category = nullptr;
    if (config != nullptr) {
        category = config->GetSpellCategoryViewData(data->spellCategory);
        // The template does not depend on the category view, and without a popup object the field
        // keeps its earlier value.
        if (Engine::GameObject* popup = config->SpellsInfoPopup().Get())
            info.overridenPopupTemplate = Engine::Ref<UI::BaseInfoPopup>(popup->GetComponent<UI::BaseInfoPopup>());
    } else {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("No skills view data for the spell book " +
                                                                  Engine::Log::Printable(item.Key()));
    }
    // The category is null both without a configuration and without a view for it, so both cases
    // get the plain title.
    if (category != nullptr)
        info.name = Engine::Format(UI::ItemPopupInfo::SPELL_BOOK_NAME_PATTERN,
                                   FyrnCommon::Extensions::StringExtensions::ToUpperInvariant(category->Name()),
                                   data->Name(), level);
    else
        info.name = Engine::Format("{0} ({1})", data->Name(), level);
}

void FillSpellBookPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info) {
    FillSpellBookPopupInfo(item, UI::ResolveFromContainers<ISkillsViewConfig>(), info);
}

}  // namespace Skills
