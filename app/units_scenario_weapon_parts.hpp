#pragma once
// The weapon-parts part of the units scenario, on a floor of its own: the
// player drops the throwing axe from its holster and takes it back by
// standing still beside it. The player is driven by the movement stick;
// the pick is the player's stand-still interaction. Lines come from
// OnPickUp and the weapon's pickability changes.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Units {
class MainCharacter;
}

namespace Game {

void RunWeaponPartsScenario(ScenarioLines& lines, Units::MainCharacter& player, const AiScenarioStick& stick);

}  // namespace Game
