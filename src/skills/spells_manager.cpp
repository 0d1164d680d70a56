/*
 * Sorts each selected spell's skill by its run-time type, asks that skill's own condition about
 * the weapon and appends a line when it passes; an empty result can therefore also mean that no
 * skill passed.
 */
#include "skills/spells_manager.hpp"

#include "skills/modificators_extra_damage_skill.hpp"
#include "skills/weapons_extra_damage_skill.hpp"

namespace Skills {

std::vector<Combat::SpellExtraDamage> SpellsManager::GetSpellExtraDamage(const Combat::ExtraDamageWeapon& weapon,
                                                                         bool includeModificators) const {
    std::vector<Combat::SpellExtraDamage> lines;
    if (!model.IsEnabled()) return lines;
    for (const std::shared_ptr<Skill>& skill : spellsController_.SelectedSkills()) {
        // An empty pointer casts to null in both branches, and so does a skill of another type, so
        // neither adds a line.
        if (const auto* extra = dynamic_cast<const WeaponsExtraDamageSkill*>(skill.get())) {
            if (extra->CheckConditionPasses(weapon))
                lines.push_back({extra->TooltipName(), extra->GetExtraDamage(), false});
        } else if (const auto* modificator = dynamic_cast<const ModificatorsExtraDamageSkill*>(skill.get())) {
            if (includeModificators && modificator->CheckConditionPasses(weapon))
                lines.push_back({modificator->WeaponDamageTooltipName(), modificator->GetDamageMultiplier(), true});
        }
    }
    return lines;
}

}  // namespace Skills
