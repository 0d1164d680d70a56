#pragma once
// The units scenario (hordefall --scenario units --seed N): a scripted scene
// on content/templates/units/: a ground, the on-screen stick, the player
// character and three zombies made by their presets. The zombies get their
// random looks (seeded), walk up to the player and aim at it; the player
// walks with the stick pushed to the zombie the seed picks, takes the bat,
// swings twice and smashes once (damage drawn from the seed), changes to
// the pistol, shoots, and takes the bat back; another zombie digs itself
// out and returns to its default; the hunted zombie is killed through its
// preset's debug kill (its default states blocked) and respawned (a new
// mixer, new looks). Fixed frames of 1/60 s, one physics step each, are
// stepped in between. The transcript shows the lifecycle calls, the
// positions, the movement parameters once a second, each attack, weapon
// change and hit, and the kill with OnUnitKilled last; floats are printed
// at a fixed precision, so one seed gives the same bytes.
#include <cstdint>
#include <cstdio>

namespace Game {

// Runs the scenario on the prepared content and writes the transcript to
// `out`; returns the exit code.
int RunUnitsScenario(std::uint32_t seed, std::FILE* out);

}  // namespace Game
