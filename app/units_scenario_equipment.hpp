#pragma once
// The equipment part of the units scenario: the player's hand weapon and
// holster (pick-ups, slot changes, the two saved keys read back and
// reloaded), hits through armour and clothes (wear and a crash), and damage
// numbers with their scale (the super hit is counted in the melee part, on
// the player's own swings; stuns come from the stun hammer of the
// modificators part).
// Lines go to `out` with the frame counter, which it advances.
#include <cstdio>

namespace Game {

void RunEquipmentScenario(std::FILE* out, int& frame);

}  // namespace Game
