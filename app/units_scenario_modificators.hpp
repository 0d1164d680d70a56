#pragma once
// The weapon modificators part of the units scenario, on a floor of its
// own: the player takes each modificator weapon from its holster in turn
// and walks by the stick towards zombies; its detectors pick them and its
// attack cycle swings. The fire bat sets a zombie burning (each tick
// printed) that dies and burns on until its body hides or the fire runs
// out; the electric baton's shock jumps to two zombies standing by; a
// critical hammer hit stuns a zombie until its exit animation. The status
// icons over them appear and go. No hit is dealt by the part itself: lines
// come from the units' hits and kills, the handlers' ends and the units'
// UI elements.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Units {
class BaseUnit;
}

namespace Game {

void RunModificatorsScenario(ScenarioLines& lines, Units::BaseUnit& player, const AiScenarioStick& stick);

}  // namespace Game
