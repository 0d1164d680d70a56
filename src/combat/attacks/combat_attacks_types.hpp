#pragma once

namespace Combat {

// Registers the content types of the attacks folder (guns, bullets and
// grenades).
void RegisterCombatAttacksTypes();

}  // namespace Combat
