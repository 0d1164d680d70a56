#pragma once
// The units scenario (hordefall --scenario units --seed N
// [--new-death-forces]): a scripted scene on content/templates/units/: a
// ground, the player character, three zombies and three bombers made by
// their presets. The player walks to the zombie the seed picks and hits it
// with its fists (damage drawn from the seed) until it dies: its ragdoll
// falls, pushed by the plain death force, or with newDeathForces (the remote
// flag "should_use_new_force_on_death_logic" on) by a death preset the seed
// draws from the fists' list, each bone force printed as it starts; the
// pelvis height is printed over two seconds; the body's loot holds its hide
// until the player loots it; then it is respawned. Another zombie dies by
// its preset's debug kill. Last the player kills the first bomber, whose
// blast kills the next, whose blast kills the last. Fixed frames of 1/60 s
// are stepped in between. The transcript shows the lifecycle calls, the
// positions, each hit (return value, damage, health, last attacker), the
// kills with OnUnitKilled last, the blasts' hits and the hides; floats are
// printed at a fixed precision, so one seed gives the same bytes.
#include <cstdint>
#include <cstdio>

namespace Game {

// Runs the scenario on the prepared content and writes the transcript to
// `out`; returns the exit code.
int RunUnitsScenario(std::uint32_t seed, std::FILE* out, bool newDeathForces = false);

}  // namespace Game
