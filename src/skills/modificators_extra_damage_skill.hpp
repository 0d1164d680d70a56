#pragma once
// ModificatorsExtraDamageSkill: a spell's skill that multiplies the damage
// of one modificator kind. Its condition passes for a weapon whose template
// modificators include that kind; WeaponDamageTooltipName is the
// modificator's display name followed by " Damage"; GetDamageMultiplier the
// current level's factor.
#include <algorithm>
#include <string>

#include "combat/model/spell_extra_damage.hpp"
#include "skills/model/extra_resource_skill.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Skills {

class ModificatorsExtraDamageSkill : public Skill {
public:
    Units::ModificatorType modificatorType = Units::ModificatorType::None;
    std::string modificatorDisplayName;
    float damageMultiplier = 1;

    bool CheckConditionPasses(const Combat::ExtraDamageWeapon& weapon) const {
        const auto& types = weapon.templateModificatorTypes;
        return std::find(types.begin(), types.end(), modificatorType) != types.end();
    }
    std::string WeaponDamageTooltipName() const { return modificatorDisplayName + " Damage"; }
    float GetDamageMultiplier() const { return damageMultiplier; }
};

}  // namespace Skills
