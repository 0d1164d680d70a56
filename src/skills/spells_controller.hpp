#pragma once
// SpellsController: the controller of the player's spells and the events of
// their changes. This is the part that the analytics and the character
// stats follow (the events, the selected crowd-defence spells); the spells
// complete it, fill the selection and raise the events.
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "skills/crowd_defence_skill.hpp"
#include "skills/spell_info.hpp"

namespace Skills {

class SpellsController {
public:
    Engine::Event<SpellInfo*> OnSpellEquipped;
    Engine::Event<SpellInfo*> OnSpellUnequipped;
    // The spell after the upgrade and the upgrade's context.
    Engine::Event<SpellInfo*, const std::string&> OnSpellUpgraded;
    // The selected spells changed.
    Engine::Event<> OnSelectedSkillsChanged;

    // The crowd-defence spells among the selected ones, in slot order.
    std::vector<CrowdDefenceSkill> selectedCrowdDefenceSkills;
};

}  // namespace Skills
