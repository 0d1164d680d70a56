/*
 * Compares the player's experience level with the rule's, at the start check and again on each new
 * level, and opens the level when it is reached.
 */
#include "level/opening/open_level_by_experience_level_checker.hpp"

#include "progression/experience_manager.hpp"

namespace Level {

using Progression::ExperienceManager;

OpenLevelByExperienceLevelChecker::OpenLevelByExperienceLevelChecker(const OpenLevelByExperienceLevelData& data,
                                                                     std::string levelKey)
    : OpenLevelChecker(std::move(levelKey)), openLevelByExperienceLevelData_(data) {
    // The reported number is ignored, because the check reads the current level itself.
    newLevel_ = ExperienceManager::OnNewLevel().Subscribe([this](int) { CheckIfLevelOpenedOnStart(); });
}

void OpenLevelByExperienceLevelChecker::CheckIfLevelOpenedOnStart() {
    if (!ExperienceManager::IsInitialized()) {
        // The check may run again while it is still waiting; this keeps it to one subscription.
        if (!initialized_.IsActive())
            initialized_ = ExperienceManager::OnInitialized().Subscribe([this] {
                // The handler removes itself: read what it needs first.
                OpenLevelByExperienceLevelChecker* self = this;
                self->initialized_.Reset();
                self->CheckIfLevelOpenedOnStart();
            });
        return;
    }
    // Reaching or passing the level both count: with a rule of 5, level 4 returns here, while 5 or
    // a jump from 4 to 6 opens.
    if (ExperienceManager::CurrentLevel() < openLevelByExperienceLevelData_.ExperienceLevel()) return;
    OpenAndDispose();
}

}  // namespace Level
