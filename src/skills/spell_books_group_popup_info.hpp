#pragma once
// SpellBooksGroupPopupInfo: the item popup of one spell category's books in
// a location window: the category's name, and a line per book with its
// name and its level range ("Fire book: levels 1-3").
#include <map>
#include <string>

#include "core/custom_types/min_max_type.hpp"
#include "skills/model/spell_category.hpp"
#include "ui/model/popup_info.hpp"

namespace Skills {

class ISkillsViewConfig;
class ISpellBooksViewsContainer;

class SpellBooksGroupPopupInfo : public UI::PopupInfo {
public:
    SpellBooksGroupPopupInfo(SpellCategory category, const ISpellBooksViewsContainer* viewsContainer,
                             const ISkillsViewConfig* skillsViewConfig,
                             const std::map<std::string, FyrnCommon::CustomTypes::MinMaxType::MinMaxInt>& books);

    SpellCategory Category() const { return category; }

private:
    SpellCategory category;
};

}  // namespace Skills
