#pragma once
// SpellInfo: one spell of the player: its skill (kind and level) and its
// spell configuration (category). This is the part that the analytics read;
// the spells complete it.
#include "skills/model/skill_type.hpp"
#include "skills/model/spell_category.hpp"

namespace Skills {

class SpellInfo {
public:
    struct Skill {
        SkillType skillType = SkillType::None;
        int level = 0;
    };
    struct Config {
        SpellCategory category = SpellCategory::None;
    };

    Skill skill;
    Config spellConfig;
};

}  // namespace Skills
