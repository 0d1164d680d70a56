#pragma once
// ILevelSceneRoot: what a running level asks of its scene's root: the
// application's pause and quit as the scene sees them (after the player's
// general state is saved), saving that general state, whether the level
// manager runs a test level, and reloading the game after a death. The
// scene root implements it and binds it in the scene container; without a
// binding the saver follows the platform's application events directly and
// saves only the level record, and the level reloads through the scene
// loader itself.
#include "platform/events/event.hpp"

namespace Level {

class ILevelSceneRoot {
public:
    virtual ~ILevelSceneRoot() = default;
    // True when the application goes to the background, false when it comes back.
    virtual Engine::Event<bool>& OnApplicationPause() = 0;
    virtual Engine::Event<>& OnApplicationQuit() = 0;
    // The player's storage, equipment, character data and weapon holster.
    virtual void SaveGeneralPlayerInfo() = 0;
    virtual bool IsTestLevel() const = 0;
    // The player base scene or the game scene, by the saved on-base flag
    // (SceneLoader.ReloadGame).
    virtual void ReloadGame() = 0;
};

}  // namespace Level
