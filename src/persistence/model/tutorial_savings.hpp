#pragma once
// TutorialSavings: the tutorials.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <optional>
#include <string>
#include <vector>

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class TutorialSavings {
public:
    static constexpr const char* IS_JOYSTICK_TUTORIAL_ENDED = "is_joystick_tutorial_ended";
    static constexpr const char* COMPLETED_TUTORIALS = "completed_tutorials";
    static constexpr const char* OPENED_LOOTS_COUNT_ON_CURRENT_MISSION_STARTED =
        "opened_loots_count_on_current_mission_started";
    static constexpr const char* IS_TUTORIAL_HORDE_PASSED = "is_tutorial_horde_passed";
    static constexpr const char* BUNKER_TUTORIAL_STEP_INDEX = "bunker_tutorial_step_index";

    TutorialSavings() = default;

    bool IsJoystickTutorialEnded() const;
    void SetIsJoystickTutorialEnded(bool value) const;
    // Package JSON; empty when absent. Writing none (a reset) stores the empty
    // text, which reads back as the empty list.
    std::vector<std::string> CompletedTutorials() const;
    void SetCompletedTutorials(const std::optional<std::vector<std::string>>& value) const;
    int OpenedLootsCountOnCurrentMissionStarted() const;
    void SetOpenedLootsCountOnCurrentMissionStarted(int value) const;
    bool IsTutorialHordePassed() const;
    void SetIsTutorialHordePassed(bool value) const;
    int BunkerTutorialStepIndex() const;
    void SetBunkerTutorialStepIndex(int value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::TutorialSavings& TutorialSavings();
}
