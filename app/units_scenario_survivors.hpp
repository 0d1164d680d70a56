#pragma once
// The survivors part of the units scenario.
//
// A survivor stands beside the player on the main ground. It starts a
// dialog that asks for two pieces of wood, which the player is given
// first; the player, moved only by the movement stick, walks to the
// dialog object: the items are handed over, the unlock steps and the lines
// play in order, and the dialog ends. Then the survivor's gift chest
// appears with its sequence (its analytics event goes to the SDK's events
// file) and is emptied. Last, the player preview window opens through the
// window manager: its preview renders in its studio, one render a frame,
// until the window closes. Lines come from the
// dialog controller's six events and the component's end, the gift's
// emptied event and the chest's appearing, and the studio's recorded
// renders.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Units {
class MainCharacter;
}

namespace Game {

void RunSurvivorsScenario(ScenarioLines& lines, Units::MainCharacter& player, const AiScenarioStick& stick);

}  // namespace Game
