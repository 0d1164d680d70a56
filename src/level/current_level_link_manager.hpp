#pragma once
// CurrentLevelLinkManager: the application-wide holder of the current level,
// for long-lived services that act on the running level or on every level
// created and destroyed. One instance per application, created with no
// arguments.
//
// - A one-shot action (ApplyWhenOrIfLevelLoaded) runs at once with a
//   current level, else waits for the next level; waiting actions stay
//   queued across scene changes until a level is created or they are
//   removed.
// - At a level's creation it becomes current; the waiting one-shot actions
//   run, from the last added to the first, and the list is emptied; then the
//   created-level actions run, from the last added to the first. A
//   created-level action also runs at once when it is added while a level is
//   current.
// - When a new scene starts loading (any scene, the map too), the
//   destroyed-level actions run with the current level (when there is one),
//   from the last added to the first; the level is dropped and
//   OnLevelDestroyed is raised, also when no level was current.
// - An action may add or remove actions while the lists run: one removed
//   during a run is not called any more, one added is called from the next
//   run on (a created-level action added while the level is current runs at
//   once, as always).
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
#include "platform/events/event.hpp"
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
    // Raised when a new scene starts loading, after the destroyed-level
    // actions.
    Engine::Event<>& OnLevelDestroyed() { return onLevelDestroyed; }

    // Runs the action with the current level, or keeps it for the next level
    // created (none: nothing).
    void ApplyWhenOrIfLevelLoaded(const LevelAction& action);
    // Removes the first equal waiting one-shot action; nothing for one that
    // is not waiting.
    void RemoveAction(const LevelAction& action);

    // Appends each given action (either may be none) to its list; the
    // created-level action also runs at once when a level is current.
    void AddActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel, const LevelAction& destroyedLevel);
    // Removes the first equal entry of each given action; nothing for an
    // action that is not there.
    void RemoveActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel, const LevelAction& destroyedLevel);

    // A level was created: it becomes current and the waiting one-shot
    // actions, then the created-level actions, run.
    void LevelCreated(Level* level);
    // A new scene starts loading: with a current level, the destroyed-level
    // actions run with it and it is dropped; then OnLevelDestroyed.
    void NewSceneStartLoading();

    // The created-level and destroyed-level actions it holds.
    std::size_t ActionCount() const { return alwaysCreatedLevelActions.size() + alwaysDestroyedLevelActions.size(); }
    // The one-shot actions waiting for a level.
    std::size_t WaitingActionCount() const { return actions.size(); }

private:
    void SceneLoader_OnNewSceneStartLoading(Core::SceneType sceneType);

    Engine::Ref<Level> currentLevel;
    std::vector<LevelAction> actions;
    // The one-shot actions of the run in progress, so that RemoveAction
    // reaches those not called yet.
    std::vector<LevelAction>* runningActions = nullptr;
    std::vector<LevelAction> alwaysCreatedLevelActions;
    std::vector<LevelAction> alwaysDestroyedLevelActions;
    Engine::Event<> onLevelDestroyed;
};

}  // namespace Level
