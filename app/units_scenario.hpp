#pragma once
// The units scenario (hordefall --scenario units --seed N
// [--new-death-forces]): a scripted scene on content/templates/units/: a
// ground, the on-screen stick, the player character, three zombies and
// three bombers made by their presets. The zombies get their random looks
// (seeded), walk up to the player and aim at it; the player walks with the
// stick pushed to the zombie the seed picks, takes the bat, swings twice and
// smashes (damage drawn from the seed, its fists the killing object) until
// the zombie dies: its ragdoll falls, pushed by the plain death force, or
// with newDeathForces (the remote flag "should_use_new_force_on_death_logic"
// on) by a death preset the seed draws from the fists' list, each bone force
// printed as it starts; the pelvis height is printed over two seconds; the
// body's loot holds its hide until the player loots it; it sinks, is hidden
// and respawned. The player changes to the pistol, shoots, and takes the bat
// back; another zombie digs itself out and returns to its default; the
// hunted zombie is killed through its preset's debug kill (its default
// states blocked) and respawned (a new mixer, new looks). Last the player
// kills the first bomber, whose blast kills the next, whose blast kills the
// last. Fixed frames of 1/60 s, one physics step each, are stepped in
// between. The transcript shows the lifecycle calls, the positions, the
// movement parameters once a second, each attack, weapon change and hit,
// the kills with OnUnitKilled last, the blasts' hits and the hides; floats
// are printed at a fixed precision, so one seed gives the same bytes.
#include <cstdint>
#include <cstdio>

namespace Game {

// Runs the scenario on the prepared content and writes the transcript to
// `out`; returns the exit code.
int RunUnitsScenario(std::uint32_t seed, std::FILE* out, bool newDeathForces = false);

// Sets the remote flag "should_use_new_force_on_death_logic" in the SDK's
// record (one at its defaults while it holds none), as a fetch would.
void SetNewDeathForces(bool on);

}  // namespace Game
