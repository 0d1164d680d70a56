#pragma once
// The throwing part of the units scenario, on a floor of its own: the
// player takes each thrown weapon from its holster in turn and walks by the
// stick towards zombies that come at it; its detectors pick them and its
// attack cycle fires every throw. The throwing axe flies, hits and lies on
// the ground with its throws left; knives fly from the pack until the
// empty pack leaves the hand; the boomerang cuts two zombies in one flight
// and comes back to the hand; a thrown jar splashes two zombies by their
// distance. No hit is dealt by the part itself. Lines come from the
// weapons' shots, hits, fired events and drops and the units' kills.
#include "app/scenario_lines.hpp"
#include "app/units_scenario_ai.hpp"

namespace Units {
class BaseUnit;
}

namespace Game {

void RunThrowingScenario(ScenarioLines& lines, Units::BaseUnit& player, const AiScenarioStick& stick);

}  // namespace Game
