#pragma once
// The guns part of the units scenario, in an area of its own (a floor and a
// wall on the layer that blocks the zombies' shots): the player takes a
// pistol and a shotgun into its holster and a rocket launcher in hand, and
// each gun's attack cycle fires at the player's fire pick by itself: the
// pistol's bullets at a zombie, the shotgun's fan at another (taken from
// the holster); a zombie gunner holds fire while the wall stands between it
// and the player, until the player walks out by the stick; a rocket
// explodes between two zombies, hurting each by its distance, and shakes
// the camera; while the rocket flies a window that pauses the game opens
// and closes through the window manager, and the rocket hangs still and
// flies on with a fresh launch. The units are driven only by their
// components, the player only by the stick. Lines come from the weapons'
// equips, shots, bullet contacts and hits, the holster's changes, the
// units' picks and kills, the window manager's show and hide events, and
// the camera's shake.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Units {
class BaseUnit;
}

namespace Game {

void RunGunsScenario(ScenarioLines& lines, Units::BaseUnit& player, Core::PausedDelayedCallsManager& delayedCalls,
                     const AiScenarioStick& stick);

}  // namespace Game
