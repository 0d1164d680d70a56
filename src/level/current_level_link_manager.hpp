#pragma once
// CurrentLevelLinkManager: the application-wide holder of the current level,
// for long-lived services that act on every level created and destroyed.
// One instance per application, created with no arguments.
//
// A created-level action runs at once when it is added while a level is
// current, and on every level created; a destroyed-level action runs when a
// new scene starts loading while a level is current. Both lists run from the
// last action added to the first.
//
// It follows the level manager's OnLevelCreated (LevelCreated) and the
// scene loader's OnNewSceneStartLoading (NewSceneStartLoading) from its
// making, when it also takes the level of a level manager that has one,
// until Dispose (or its destruction).
#include <cstddef>
#include <vector>

#include "core/scene_loading/scene_type.hpp"
#include "platform/di/container.hpp"
#include "platform/events/action.hpp"
#include "platform/object/object.hpp"

namespace Level {

class Level;

using LevelAction = Engine::Action<Level*>;

class CurrentLevelLinkManager : public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<Engine::DI::IDisposable>;

    CurrentLevelLinkManager();
    CurrentLevelLinkManager(const CurrentLevelLinkManager&) = delete;
    CurrentLevelLinkManager& operator=(const CurrentLevelLinkManager&) = delete;
    ~CurrentLevelLinkManager() override;
    // Stops following the level manager and the scene loader.
    void Dispose() override;

    // The level created last; none before any and after a new scene starts
    // loading.
    Level* CurrentLevel() const { return currentLevel.Get(); }

    // Appends each given action (either may be none) to its list; the
    // created-level action also runs at once when a level is current.
    void AddActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel, const LevelAction& destroyedLevel);
    // Removes the first equal entry of each given action; nothing for an
    // action that is not there.
    void RemoveActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel, const LevelAction& destroyedLevel);

    // A level was created: it becomes current and the created-level actions run.
    void LevelCreated(Level* level);
    // A new scene starts loading: with a current level, the destroyed-level
    // actions run with it and it is dropped.
    void NewSceneStartLoading();

    // The created-level and destroyed-level actions it holds.
    std::size_t ActionCount() const { return alwaysCreatedLevelActions.size() + alwaysDestroyedLevelActions.size(); }

private:
    void SceneLoader_OnNewSceneStartLoading(Core::SceneType sceneType);

    Engine::Ref<Level> currentLevel;
    std::vector<LevelAction> alwaysCreatedLevelActions;
    std::vector<LevelAction> alwaysDestroyedLevelActions;
};

}  // namespace Level
