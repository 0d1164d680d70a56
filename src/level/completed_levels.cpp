/*
 * Keeps the saved list of completed level keys free of repeats by reading it, checking it and
 * writing it back whole.
 */
#include "level/completed_levels.hpp"

#include <algorithm>
#include <vector>

#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Level {

void RememberCompletedLevel(const std::string& levelKey) {
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    std::vector<std::string> completed = savings.CompletedLevelsKeys();
    // A replayed level returns here, before anything is written.
    if (std::find(completed.begin(), completed.end(), levelKey) != completed.end()) return;
    completed.push_back(levelKey);
    savings.SetCompletedLevelsKeys(completed);
}

}  // namespace Level
