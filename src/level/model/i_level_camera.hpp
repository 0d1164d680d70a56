#pragma once
// ILevelCamera: what a starting level asks of the game camera: follow the
// level's player character, watch its camera target (with a weight and a
// radius), and jump to its place. The game camera implements it and binds
// it in the scene container; without a binding the level moves no camera.
namespace Engine {
class Transform;
}
namespace Units {
class MainCharacter;
}

namespace Level {

class ILevelCamera {
public:
    virtual ~ILevelCamera() = default;
    virtual void SetMainCharacter(Units::MainCharacter* character) = 0;
    virtual void AddToCameraWatch(Engine::Transform* target, float weight, float radius) = 0;
    virtual void ResetCameraPosition() = 0;
};

}  // namespace Level
