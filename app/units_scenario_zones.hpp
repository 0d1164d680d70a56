#pragma once
// The zones and props part of the units scenario.
//
// A barrel stands behind the bombers of the main scene (PlaceBarrel): their
// chain of blasts sets it off; its OnExploded prints each time it is raised.
//
// RunZonesScenario, in an area of its own under the main camera (so the
// level's camera field sees its zones): the player walks by the stick onto
// a fire floor, initialised as the level's zone handling does it, stands on
// it for a few of its periods and walks off; a spitter zombie's attack
// cycle places acid zones at the player; a flame zombie fires while the
// player walks across its front and past it, the lines telling when the
// player enters and leaves its frustum; then the player, reacting again,
// fights the flame zombie with the bat, and a crate beside it breaks under
// the swings. The units are driven only by their components, the player
// only by the movement stick. Lines come from the player's hits by the
// zones, the attacks' fire events, the weapons' hits, the units' deaths and
// the props' OnExploded and OnBreak.
#include <vector>

#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"
#include "platform/events/event.hpp"

namespace Combat {
class Weapon;
}
namespace Engine {
class Transform;
}
namespace Units {
class BaseUnit;
}

namespace Game {

void PlaceBarrel(ScenarioLines& lines, Engine::Transform* parent, std::vector<Engine::Subscription>& subscriptions);

void RunZonesScenario(ScenarioLines& lines, Units::BaseUnit& player, Combat::Weapon* bat, const AiScenarioStick& stick);

}  // namespace Game
