/*
 * Finds a spell category's view data by a linear search of the asset's list.
 */
#include "skills/model/skills_view_config.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/serialization/reflection.hpp"

namespace Skills {

// The first match wins when a category is listed twice. The pointer refers into
// spellCategoriesUiData and dangles once that vector reallocates.
const ISpellCategoryViewData* SkillsData::GetSpellCategoryViewData(SpellCategory category) const {
    for (const SpellCategoryViewData& view : spellCategoriesUiData)
        if (view.category == category) return &view;
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("SpellCategoryViewData for " +
                                                              std::string(Engine::EnumName(category)) + " not found");
    return nullptr;
}

}  // namespace Skills
