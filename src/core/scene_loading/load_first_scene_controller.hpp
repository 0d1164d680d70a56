#pragma once
// LoadFirstSceneController: the build index of the first scene the splash
// loads behind it. 1 (the world map) until start-up chooses: 3 (the player
// base) or 2 (the game level), and 4 (the intro cartoon) once the SDK's
// remote configuration asks for it.
namespace Core {

class LoadFirstSceneController {
public:
    static constexpr int DEFAULT_FIRST_SCENE_INDEX = 1;

    static int FirstSceneIndex();
    static void SetFirstSceneIndex(int index);
};

}  // namespace Core
