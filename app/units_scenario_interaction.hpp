#pragma once
// The stand-still interaction part of the units scenario.
//
// Two looting crates stand side by side in a corner of the main ground.
// The player, set down near them and moved only by the movement stick,
// walks into the first one's pick trigger and stands: the interaction
// starts, its progress is printed, it completes and the crate is open; the
// second crate, whose trigger the player entered meanwhile, was
// queued and starts after. Walking off breaks that one off; the player
// comes back, and halfway through a zombie comes from ahead of it: the
// player's aim picks it, which pauses the interaction, and the player's
// bat fights it; once the zombie is down the interaction starts over and
// completes, and the zombie's body, queued meanwhile, is looted after.
// Lines come from the crates' opening events, the interaction's state as
// it changes, its progress view and the player's bullets counter.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Engine {
class GameObject;
}
namespace Units {
class MainCharacter;
}

namespace Game {

void RunInteractionScenario(ScenarioLines& lines, Units::MainCharacter& player, Engine::GameObject& sceneRoot,
                            const AiScenarioStick& stick);

}  // namespace Game
