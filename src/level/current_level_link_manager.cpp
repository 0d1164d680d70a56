/*
 * Holds callbacks until a level exists and replays them as levels come and go. Waiting one-shot
 * actions are moved out of their list before they run, while the permanent lists are walked
 * through a snapshot, since an action may change the list it is called from. The current level is
 * set before actions run on creation and is dropped only after the destroyed-level actions.
 * Dispose ends the subscriptions but leaves the lists and the current level as they are.
 */
#include "level/current_level_link_manager.hpp"

#include <algorithm>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"

namespace Level {
namespace {

// Erases one entry per call, so an action added twice needs two removals. The result tells
// RemoveAction whether it still has to search the running list.
bool RemoveFirst(std::vector<LevelAction>& list, const LevelAction& action) {
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Runs the actions of a list from the last to the first, each only while it
// is still in the list: a copy is walked, so that an action may add or
// remove actions while it runs, and one removed meanwhile is skipped.
void RunBackwards(const std::vector<LevelAction>& list, Level* level) {
    const std::vector<LevelAction> snapshot = list;
    // The index is unsigned, so it is tested before it is decremented: three entries give 2, 1, 0,
    // and an empty list never enters the loop.
    for (std::size_t i = snapshot.size(); i-- > 0;)
        if (std::find(list.begin(), list.end(), snapshot[i]) != list.end()) snapshot[i](level);
}

}  // namespace

CurrentLevelLinkManager::CurrentLevelLinkManager() {
    // The lists are still empty here, so this call only records the level.
    if (BaseLevelManager::IsInstanceExist())
        if (Level* level = BaseLevelManager::Instance()->CurrentLevel()) LevelCreated(level);
    BaseLevelManager::OnLevelCreated().Add(this, &CurrentLevelLinkManager::LevelCreated);
    Core::SceneLoader::OnNewSceneStartLoading().Add(this, &CurrentLevelLinkManager::SceneLoader_OnNewSceneStartLoading);
}

// Runs Dispose once more if it was already called, so Dispose has to stay repeatable.
CurrentLevelLinkManager::~CurrentLevelLinkManager() { Dispose(); }

void CurrentLevelLinkManager::Dispose() {
    BaseLevelManager::OnLevelCreated().Remove(this, &CurrentLevelLinkManager::LevelCreated);
    Core::SceneLoader::OnNewSceneStartLoading().Remove(this,
                                                       &CurrentLevelLinkManager::SceneLoader_OnNewSceneStartLoading);
}

void CurrentLevelLinkManager::SceneLoader_OnNewSceneStartLoading(Core::SceneType) { NewSceneStartLoading(); }

void CurrentLevelLinkManager::ApplyWhenOrIfLevelLoaded(const LevelAction& action) {
    if (!action) return;
    if (Level* level = CurrentLevel()) {
        action(level);
        return;
    }
    actions.push_back(action);
}

void CurrentLevelLinkManager::RemoveAction(const LevelAction& action) {
    if (RemoveFirst(actions, action)) return;
    if (runningActions != nullptr) RemoveFirst(*runningActions, action);
}

void CurrentLevelLinkManager::AddActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel,
                                                                     const LevelAction& destroyedLevel) {
    if (createdLevel) alwaysCreatedLevelActions.push_back(createdLevel);
    if (destroyedLevel) alwaysDestroyedLevelActions.push_back(destroyedLevel);
    // The action is in the list before this first call, so it can already remove itself from
    // inside it.
    if (createdLevel && CurrentLevel() != nullptr) createdLevel(CurrentLevel());
}

void CurrentLevelLinkManager::RemoveActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel,
                                                                        const LevelAction& destroyedLevel) {
    if (createdLevel) RemoveFirst(alwaysCreatedLevelActions, createdLevel);
    if (destroyedLevel) RemoveFirst(alwaysDestroyedLevelActions, destroyedLevel);
}

void CurrentLevelLinkManager::LevelCreated(Level* level) {
    // Set before the null check: a null level clears the current one and leaves the waiting
    // actions queued.
    currentLevel = Engine::Ref<Level>(level);
    if (level == nullptr) return;
    // The waiting actions leave the list before they run: one added while
    // they run finds the level current and runs at once.
    std::vector<LevelAction> running = std::move(actions);
    actions.clear();
    // Saved and restored because an action may cause a nested LevelCreated, whose local list is
    // gone when it returns.
    std::vector<LevelAction>* outerRun = runningActions;
    runningActions = &running;
    while (!running.empty()) {
        // Copied and popped before the call, as the action may change this list through
        // RemoveAction. Actions added as A, B, C run as C, B, A.
        const LevelAction action = running.back();
        running.pop_back();
        action(level);
    }
    runningActions = outerRun;
    RunBackwards(alwaysCreatedLevelActions, level);
}

void CurrentLevelLinkManager::NewSceneStartLoading() {
    Level* level = CurrentLevel();
    if (level != nullptr) RunBackwards(alwaysDestroyedLevelActions, level);
    // Reset after the actions, which can still read CurrentLevel, and before the event, whose
    // listeners find none.
    currentLevel.Reset();
    onLevelDestroyed.Raise();
}

}  // namespace Level
