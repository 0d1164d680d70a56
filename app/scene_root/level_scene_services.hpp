#pragma once
// What a running level asks of the scene root above it, for the scene
// container: LevelSceneRoot, the scene root's pause and quit (GameManager's
// events, raised after the player's general state is saved), saving that
// state, and whether the scene's level manager runs a test level.
#include "level/model/i_level_scene_root.hpp"

namespace Engine::DI {
class DiContainer;
}

namespace Game {

class LevelSceneRoot : public Level::ILevelSceneRoot {
public:
    Engine::Event<bool>& OnApplicationPause() override;
    Engine::Event<>& OnApplicationQuit() override;
    void SaveGeneralPlayerInfo() override;
    bool IsTestLevel() const override;
};

// Binds it in the scene container.
void BindLevelSceneServices(Engine::DI::DiContainer& container);

}  // namespace Game
