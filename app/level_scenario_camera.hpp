#pragma once
// The level scenario's camera lines. While a level runs: once a second the
// rendering camera's position, rotation (Euler degrees) and field of view
// as the camera brain wrote them in the frame before; and each object that
// shows things only inside the camera's bounds (DisabledByCameraObject), as
// its level is created and each time the bounds show or hide its objects.
// The lines are taken as a level is created and at the start of each frame,
// so they carry the number of the frame whose result they print.
#include <memory>

namespace Game {

class ScenarioLines;

class LevelCameraLines {
public:
    virtual ~LevelCameraLines() = default;
};

// Follows the camera from now until the returned object is destroyed.
std::unique_ptr<LevelCameraLines> WatchLevelCamera(ScenarioLines& lines, const int& frame);

}  // namespace Game
