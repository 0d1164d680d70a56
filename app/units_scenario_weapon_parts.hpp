#pragma once
// The weapon-parts part of the units scenario, on a floor of its own, with
// the level's services its weapons find (the collider spawner, the sound
// manager, the notification manager): the player drops the throwing axe
// from its holster and takes it back by standing still beside it, then the
// further steps of units_scenario_weapons_more.hpp run (the reward weapon's
// ad, the minigun's overheat, the worn axe, the stuck arm). The player is
// driven by the movement stick; the pick is the player's stand-still
// interaction. Lines come from OnPickUp and the weapon's pickability
// changes.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Units {
class MainCharacter;
}

namespace Game {

void RunWeaponPartsScenario(ScenarioLines& lines, Units::MainCharacter& player,
                            Core::PausedDelayedCallsManager& delayedCalls, const AiScenarioStick& stick);

}  // namespace Game
