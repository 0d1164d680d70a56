#pragma once
// SceneLoader: the static service every change of scene goes through. This
// is its first form, with the scene queries, over the scenes' build
// indices: 0 boot and splash (no type), 1 the world map, 2 the game level,
// 3 the player base, 4 the intro cartoon. The boot issue completes it with
// the loading itself and its events.
#include "core/scene_loading/scene_type.hpp"

namespace Engine {
class Scene;
}

namespace Core {

class SceneLoader {
public:
    static constexpr int MAP_SCENE_INDEX = 1;
    static constexpr int GAME_SCENE_INDEX = 2;
    static constexpr int BASE_SCENE_INDEX = 3;
    static constexpr int CARTOON_SCENE_INDEX = 4;

    // The type whose build index is the scene's; None when there is none.
    static SceneType GetSceneType(const Engine::Scene& scene);
    // The type of the active scene.
    static SceneType GetCurrentScene();
    static bool IsCurrentBaseScene() { return GetCurrentScene() == SceneType::PlayerBase; }
    static bool IsCurrentMapScene() { return GetCurrentScene() == SceneType::Map; }
    // The build index of a type; -1 for None.
    static int SceneIndexOf(SceneType sceneType);
};

}  // namespace Core
