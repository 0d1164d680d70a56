#pragma once
// SpellsController: the controller of the player's spells and the events of
// their changes. This is the part that the analytics, the character stats
// and the backpack windows follow (the events, the selected crowd-defence
// spells, the selected spells by slot); the spells complete it, fill the
// selection and raise the events. The selected spells map a slot index to
// the skill the spell holds (set by the spells; tests set them).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "skills/model/crowd_defence_skill.hpp"
#include "skills/model/extra_resource_skill.hpp"
#include "skills/model/spell_info.hpp"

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

    std::map<int, std::shared_ptr<Skill>> selectedSpells;
    // The skills of the selected spells, in slot order.
    std::vector<std::shared_ptr<Skill>> SelectedSkills() const {
        std::vector<std::shared_ptr<Skill>> skills;
        for (const auto& [slot, skill] : selectedSpells)
            if (skill) skills.push_back(skill);
        return skills;
    }
};

}  // namespace Skills
