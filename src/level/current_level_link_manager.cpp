#include "level/current_level_link_manager.hpp"

#include <algorithm>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"

namespace Level {
namespace {

void RemoveFirst(std::vector<LevelAction>& list, const LevelAction& action) {
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end()) list.erase(it);
}

// Runs a copy of the list from the last action to the first, so that an
// action may add or remove actions while it runs.
void RunBackwards(const std::vector<LevelAction>& list, Level* level) {
    const std::vector<LevelAction> snapshot = list;
    for (std::size_t i = snapshot.size(); i-- > 0;) snapshot[i](level);
}

}  // namespace

CurrentLevelLinkManager::CurrentLevelLinkManager() {
    if (BaseLevelManager::IsInstanceExist())
        if (Level* level = BaseLevelManager::Instance()->CurrentLevel()) LevelCreated(level);
    BaseLevelManager::OnLevelCreated().Add(this, &CurrentLevelLinkManager::LevelCreated);
    Core::SceneLoader::OnNewSceneStartLoading().Add(this, &CurrentLevelLinkManager::SceneLoader_OnNewSceneStartLoading);
}

CurrentLevelLinkManager::~CurrentLevelLinkManager() { Dispose(); }

void CurrentLevelLinkManager::Dispose() {
    BaseLevelManager::OnLevelCreated().Remove(this, &CurrentLevelLinkManager::LevelCreated);
    Core::SceneLoader::OnNewSceneStartLoading().Remove(this,
                                                       &CurrentLevelLinkManager::SceneLoader_OnNewSceneStartLoading);
}

void CurrentLevelLinkManager::SceneLoader_OnNewSceneStartLoading(Core::SceneType) { NewSceneStartLoading(); }

void CurrentLevelLinkManager::AddActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel,
                                                                     const LevelAction& destroyedLevel) {
    if (createdLevel) alwaysCreatedLevelActions.push_back(createdLevel);
    if (destroyedLevel) alwaysDestroyedLevelActions.push_back(destroyedLevel);
    if (createdLevel && CurrentLevel() != nullptr) createdLevel(CurrentLevel());
}

void CurrentLevelLinkManager::RemoveActionsOnEveryLevelCreatedDestroyed(const LevelAction& createdLevel,
                                                                        const LevelAction& destroyedLevel) {
    if (createdLevel) RemoveFirst(alwaysCreatedLevelActions, createdLevel);
    if (destroyedLevel) RemoveFirst(alwaysDestroyedLevelActions, destroyedLevel);
}

void CurrentLevelLinkManager::LevelCreated(Level* level) {
    currentLevel = Engine::Ref<Level>(level);
    if (level == nullptr) return;
    RunBackwards(alwaysCreatedLevelActions, level);
}

void CurrentLevelLinkManager::NewSceneStartLoading() {
    Level* level = CurrentLevel();
    if (level != nullptr) RunBackwards(alwaysDestroyedLevelActions, level);
    currentLevel.Reset();
}

}  // namespace Level
