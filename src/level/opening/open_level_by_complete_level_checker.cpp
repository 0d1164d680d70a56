/*
 * Subscribes to level completions on construction and opens its own level when the completed key
 * equals the one in its rule.
 */
#include "level/opening/open_level_by_complete_level_checker.hpp"

#include "level/base_level_manager.hpp"

namespace Level {

// The rule is copied, so the checker does not depend on the caller's data. The handler captures
// this, which is why Dispose must reset the subscription.
OpenLevelByCompleteLevelChecker::OpenLevelByCompleteLevelChecker(const OpenLevelByCompleteLevelData& data,
                                                                 std::string levelKey)
    : OpenLevelChecker(std::move(levelKey)), openLevelByCompleteLevelData_(data) {
    levelCompleted_ = BaseLevelManager::OnLevelCompleted().Subscribe(
        [this](const std::string& completedLevelKey) { OnLevelCompleted(completedLevelKey); });
}

void OpenLevelByCompleteLevelChecker::OnLevelCompleted(const std::string& completedLevelKey) {
    if (completedLevelKey != openLevelByCompleteLevelData_.LevelKeyToComplete()) return;
    OpenAndDispose();
}

}  // namespace Level
