#pragma once
// The units scenario (hordefall --scenario units --seed N): a scripted scene
// on content/templates/units/: a ground, the player character and three
// zombies made by their presets. The player walks to the zombie the seed
// picks and hits it three times (damage drawn from the seed), the zombie is
// killed through its preset's debug kill and respawned, and fixed frames
// of 1/60 s are stepped in between. The transcript shows the lifecycle
// calls, the positions, each hit (return value, damage, health, last
// attacker) and the kill with OnUnitKilled last; floats are printed at a
// fixed precision, so one seed gives the same bytes.
#include <cstdint>
#include <cstdio>

namespace Game {

// Runs the scenario on the prepared content and writes the transcript to
// `out`; returns the exit code.
int RunUnitsScenario(std::uint32_t seed, std::FILE* out);

}  // namespace Game
