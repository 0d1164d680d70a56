#pragma once

namespace Combat {

// Registers the content and saved types of this folder.
void RegisterCombatTypes();
// Registers the attacks of combat/attacks (attack_types.cpp there); called
// by RegisterCombatTypes.
void RegisterAttackTypes();

}  // namespace Combat
