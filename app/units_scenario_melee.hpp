#pragma once
// The melee and weapon-record part of the units scenario, in an area of its
// own, on the remote weapon records the whole run goes on
// (units_scenario_remote.hpp): each equip prints the weapon's template
// values beside the values the records gave it, and the item popup's rows
// of the player's weapons follow the records.
// Then:
// - a zombie that alternates its axe and its pistol by its counted attacks
//   (its order switch) fights the player, who holds back;
// - the player's axe swings at two zombies: each attack's type, each
//   target's damage and multi-target factor, the pushes, the axe's wear and
//   the kills; the player's super hit counts the axe's damaging swings; a
//   lull longer than the combo-loss delay restarts the combo at its first
//   attack;
// - a zombie's sword deals its damage by its blade, only while the attack
//   animation's damage window is open, each body once a window; killed, it
//   makes its death attack.
// The units are driven by their components only, the player by the stick.
// Lines come from the weapons' and units' own events; the damage windows
// and the combo are read from the attacks after each frame.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Units {
class MainCharacter;
}

namespace Game {

// The guns of the part's zombies wait on `delayedCalls`, the scene's.
void RunMeleeScenario(ScenarioLines& lines, Units::MainCharacter& player, Core::PausedDelayedCallsManager& delayedCalls,
                      const AiScenarioStick& stick);

}  // namespace Game
