#pragma once
// The rival bots' part of the units scenario, on a ground of its own: three
// bot presets, four loot crates, two escape points and a zombie. The bots
// spawn after their delays, each only once its point is outside the
// camera's box (the part raises the camera-view events as the level's
// occlusion field does, for a box that slides away), get their nicknames,
// walk to their own crates, loot them and fight the zombie, all by their
// own components; one, badly hurt, flees to an escape point and is
// despawned there. Lines come from the bots model's OnBotAdded, the
// traversal components' OnSearchStarted, OnSearchEnded and OnExit, and the
// units' OnUnitKilled.
#include <functional>

#include "app/scenario_lines.hpp"

namespace Game {

void RunBotsScenario(ScenarioLines& lines, const std::function<void(int)>& walk);

}  // namespace Game
