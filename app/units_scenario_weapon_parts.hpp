#pragma once
// The weapon-parts part of the units scenario, on a floor of its own: the
// player drops the throwing axe from its holster and takes it back by
// standing still beside it; a reward weapon lying on the floor asks for
// the simulated rewarded ad on its first pick. The player is driven by the
// movement stick; the picks are the player's stand-still interaction.
// Lines come from OnPickUp, the weapons' pickability changes, the
// interaction's data and the sound manager's playing sounds.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Units {
class MainCharacter;
}

namespace Game {

void RunWeaponPartsScenario(ScenarioLines& lines, Units::MainCharacter& player, const AiScenarioStick& stick);

}  // namespace Game
