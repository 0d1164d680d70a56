#pragma once
// WeaponsExtraDamageSkill: a spell's skill that adds flat damage to the
// weapons its condition passes for. TooltipName is "Skill: " followed by the
// skill's display name; GetExtraDamage the current level's additional
// damage. The condition is set by whoever configures the skill; a skill
// without one passes for no weapon.
#include <functional>
#include <string>

#include "combat/model/spell_extra_damage.hpp"
#include "skills/model/extra_resource_skill.hpp"

namespace Skills {

class WeaponsExtraDamageSkill : public Skill {
public:
    using Condition = std::function<bool(const Combat::ExtraDamageWeapon& weapon)>;

    std::string displayName;
    float extraDamage = 0;
    Condition condition;

    // The weapon carries the item it stands for.
    bool CheckConditionPasses(const Combat::ExtraDamageWeapon& weapon) const { return condition && condition(weapon); }
    std::string TooltipName() const { return "Skill: " + displayName; }
    float GetExtraDamage() const { return extraDamage; }
};

}  // namespace Skills
