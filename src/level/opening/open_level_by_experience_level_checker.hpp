#pragma once
// OpenLevelByExperienceLevelChecker: opens its level once the player's
// experience level reaches the rule's. Every new experience level runs the
// start check; before the experience manager is initialised the check waits
// for it and runs again then. Opening stops following both.
#include <string>

#include "level/model/i_level_open_type.hpp"
#include "level/model/open_level_checker.hpp"

namespace Level {

class OpenLevelByExperienceLevelChecker : public OpenLevelChecker {
public:
    OpenLevelByExperienceLevelChecker(const OpenLevelByExperienceLevelData& data, std::string levelKey);
    void CheckIfLevelOpenedOnStart() override;
    void Dispose() override {
        newLevel_.Reset();
        initialized_.Reset();
    }

private:
    OpenLevelByExperienceLevelData openLevelByExperienceLevelData_;
    Engine::Subscription newLevel_;
    Engine::Subscription initialized_;
};

}  // namespace Level
