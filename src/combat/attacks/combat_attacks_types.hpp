#pragma once

namespace Combat {

// Registers the content types of this folder: the damage zones and the
// flame and zone attacks.
void RegisterCombatAttacksTypes();

}  // namespace Combat
