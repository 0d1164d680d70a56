#pragma once
// The level scenario's lines of the level's waves, damage numbers and super
// hit. While a level with a wave controller runs: each unit the wave's
// spawner makes (its entry's index, restored or new,
// its place and health), the spawner's end and the wave's last death. Each
// damage number shown over a unit, at its place under the notification
// manager after the push-apart; each change of the HUD super-hit button's
// progress, taken at the start of each frame; the start and end of the
// player's super hit.
#include <memory>

namespace Game {

class ScenarioLines;

class LevelWavesLines {
public:
    virtual ~LevelWavesLines() = default;
};

// Follows the levels from now until the returned object is destroyed.
std::unique_ptr<LevelWavesLines> WatchLevelWaves(ScenarioLines& lines);

}  // namespace Game
