#pragma once
// OpenLevelByCompleteLevelChecker: opens its level when the level to
// complete is completed (BaseLevelManager::OnLevelCompleted), then stops
// following. Completions before the checker existed do not count, so its
// start check does nothing.
#include <string>

#include "level/model/i_level_open_type.hpp"
#include "level/model/open_level_checker.hpp"

namespace Level {

class OpenLevelByCompleteLevelChecker : public OpenLevelChecker {
public:
    OpenLevelByCompleteLevelChecker(const OpenLevelByCompleteLevelData& data, std::string levelKey);
    void CheckIfLevelOpenedOnStart() override {}
    void Dispose() override { levelCompleted_.Reset(); }

private:
    void OnLevelCompleted(const std::string& completedLevelKey);

    OpenLevelByCompleteLevelData openLevelByCompleteLevelData_;
    Engine::Subscription levelCompleted_;
};

}  // namespace Level
