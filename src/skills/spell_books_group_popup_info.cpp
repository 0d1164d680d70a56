/*
 * Builds the popup's texts once, in the constructor, from the category view and the filtered
 * books; the view objects are not kept, so they need not outlive the call.
 */
#include "skills/spell_books_group_popup_info.hpp"

#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_factory.hpp"
#include "skills/model/skills_view_config.hpp"

namespace Skills {

SpellBooksGroupPopupInfo::SpellBooksGroupPopupInfo(
    SpellCategory spellCategory, const ISpellBooksViewsContainer* viewsContainer,
    const ISkillsViewConfig* skillsViewConfig,
    const std::map<std::string, FyrnCommon::CustomTypes::MinMaxType::MinMaxInt>& books)
    : category(spellCategory) {
    if (skillsViewConfig != nullptr)
        if (const ISpellCategoryViewData* view = skillsViewConfig->GetSpellCategoryViewData(spellCategory))
            name = view->Name();
    for (const auto& [key, range] : books) {
        // Without a container nothing is filtered, and books of all categories are listed.
        if (viewsContainer != nullptr && viewsContainer->GetBookCategory(key) != spellCategory) continue;
        // The key stands in as the name when the factory has no data for it.
        std::string bookName = key;
        if (const Inventory::IBackpackUiItemData* data = Inventory::ItemsFactory::GetUiData(key))
            bookName = data->Name();
        // Adding the break before every line but the first leaves none at the end.
        if (!description.empty()) description += "\n";
        description += bookName + ": levels " + std::to_string(range.minValue) + "-" + std::to_string(range.maxValue);
    }
}

}  // namespace Skills
