#pragma once
// The level scenario's base lines. When a level with base links is
// created (the player base), after the remote level changes applied: each
// building part with its part key, its pose (world position, world Euler
// angles in degrees, world scale) and its parent; a fence's parent at its
// pose; each survivor spot at its pose; and each linked object of the
// level's objects controller, shown or hidden, at its pose with its parent.
// Levels without base links print nothing here.
#include <memory>

namespace Game {

class ScenarioLines;

class BaseLevelLines {
public:
    virtual ~BaseLevelLines() = default;
};

// Follows level creations from now until the returned object is destroyed.
std::unique_ptr<BaseLevelLines> WatchBaseLevel(ScenarioLines& lines);

}  // namespace Game
