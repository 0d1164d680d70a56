#pragma once
// The scripted AI part of the units scenario, in an area of its own: a boss
// zombie acts out its routine against the player (the ground arrow, the
// wait, the charge with its damage zone, two attacks, the wait for the end
// of its attack, and again), then a patrol zombie walks its three points,
// breaks off to chase the player when it comes near and walks back once the
// player ran out of its reach. The units are driven only by their
// components, the player only by the movement stick. Lines come from the
// states' OnExit, the units' OnNewTargetEnemy and OnHit, the player's hits
// by the charge zone, and the patrol's reached points.
#include <functional>
#include <glm/vec2.hpp>

#include "app/scenario_lines.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Units {
class BaseObject;
}

namespace Game {

struct AiScenarioStick {
    std::function<void(glm::vec2)> hold;  // the stick held at a deflection (x, z)
    std::function<void()> release;
    std::function<void(int)> walk;  // steps frames, the stick worked before each
};

void RunAiScenario(ScenarioLines& lines, Units::BaseObject& player, Core::PausedDelayedCallsManager& delayedCalls,
                   const AiScenarioStick& stick);

}  // namespace Game
