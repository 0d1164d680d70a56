#pragma once
// The units scenario (hordefall --scenario units --seed N
// [--new-death-forces]): a scripted scene on content/templates/units/: a
// ground with walls and its navigation mesh, the on-screen stick, the
// player character, three zombies and three bombers made by their presets.
// Every unit moves by the game's own systems: the player by the stick (the
// pointer, as an input script works it, through the level's movement
// controller), the zombies by their detectors and their navigation-mesh
// chase around the walls; the weapons attack when the detectors hand over a
// target. The zombies get their random looks (seeded), find the player and
// chase it; the player takes the bat and pushes the stick toward its
// target, and the bat's attack cycle swings at its fire pick until a zombie
// dies, the hunted one: its ragdoll falls, pushed by the plain death force,
// or with newDeathForces (the remote flag
// "should_use_new_force_on_death_logic" on) by a death preset the seed draws
// from the fists' list, each bone force printed as it starts; the pelvis
// height is printed over two seconds; the body's loot holds its hide until
// the player loots it; it sinks, is hidden and respawned. Between its fights
// the player does not react (its detectors are blocked). The player changes
// to the pistol and takes the bat back; another zombie digs itself out and
// returns to its default; the hunted zombie is killed through its preset's
// debug kill (its default states blocked) and respawned (a new mixer, new
// looks). Last the player walks to the bombers, which its detectors prefer,
// kills the first and backs away: its blast kills the next, whose blast
// kills the last, and sets off the barrel behind them (once). After the
// other parts, the zones part (units_scenario_zones.hpp) walks the player
// over a fire floor, into a spitter's acid and past a flame zombie, which
// it then fights beside a crate that breaks. The whole run goes on the
// published remote weapon records as the SDK delivers them
// (units_scenario_remote.hpp), so every equip takes the weapon records of
// the holder's unit type. Fixed
// frames of 1/60 s, one physics step each, are stepped in between. The
// transcript shows the lifecycle calls, the positions, the movement
// parameters once a second, the units' aim and fire picks as they change,
// each new route of a chase with its corners, each attack, weapon change
// and hit, the kills with OnUnitKilled last, the blasts' hits and the
// hides; floats are printed at a fixed precision, so one seed gives the
// same bytes.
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
