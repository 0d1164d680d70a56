#pragma once
// The level scenario's lines of the level's placed objects: at each
// creation of a level the killed-enemies percent and the active enemy and
// weapon presets; while it runs every killed enemy (OnEnemyUnitKilled) and
// each equip and each drop of a preset's weapon.
#include <memory>

namespace Game {

class ScenarioLines;

class LevelObjectsLines {
public:
    virtual ~LevelObjectsLines() = default;
};

// Follows the levels from now until the returned object is destroyed.
std::unique_ptr<LevelObjectsLines> WatchLevelObjects(ScenarioLines& lines);

}  // namespace Game
