#pragma once
// SpellsController: the controller of the player's spells and the events of
// their changes. This is the part that the analytics follow (the events);
// the spells complete it and raise them.
#include <string>

#include "platform/events/event.hpp"
#include "skills/spell_info.hpp"

namespace Skills {

class SpellsController {
public:
    Engine::Event<SpellInfo*> OnSpellEquipped;
    Engine::Event<SpellInfo*> OnSpellUnequipped;
    // The spell after the upgrade and the upgrade's context.
    Engine::Event<SpellInfo*, const std::string&> OnSpellUpgraded;
};

}  // namespace Skills
