#pragma once
// ILevelSceneRoot: what a running level asks of its scene's root and level
// manager, which stand above every subsystem: the application's pause and
// quit as the scene sees them (after the player's general state is saved),
// saving that general state, and whether the level manager runs a test
// level. The scene root implements it and binds it in the scene container;
// without a binding the saver follows the platform's application events
// directly, saves only the level record and counts the level as no test
// level.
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
};

}  // namespace Level
