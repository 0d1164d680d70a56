#pragma once

namespace Combat {

// Registers the content types of this folder: the damage zones, the
// flame and zone attacks, guns, bullets and grenades.
void RegisterCombatAttacksTypes();

}  // namespace Combat
