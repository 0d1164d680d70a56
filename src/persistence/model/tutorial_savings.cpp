/*
 * Stores tutorial progress under separate keys in CustomPrefs: two flags, two counters and a JSON
 * list of finished tutorials. A player with no saved data reads as having done nothing: false, 0
 * and an empty list. Setters replace the stored value without asking for a flush.
 */
#include "persistence/model/tutorial_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

bool TutorialSavings::IsJoystickTutorialEnded() const {
    return CustomPrefs::GetBool(IS_JOYSTICK_TUTORIAL_ENDED, false);
}
void TutorialSavings::SetIsJoystickTutorialEnded(bool value) const {
    CustomPrefs::SetBool(IS_JOYSTICK_TUTORIAL_ENDED, value);
}
std::vector<std::string> TutorialSavings::CompletedTutorials() const {
    return CustomPrefs::GetObjectValue(COMPLETED_TUTORIALS, std::vector<std::string>{}, false);
}
// Takes an optional so that a reset (none) and a real list go through one call. The list given
// replaces the stored one, so adding a tutorial means passing the earlier ones too.
void TutorialSavings::SetCompletedTutorials(const std::optional<std::vector<std::string>>& value) const {
    CustomPrefs::SetObjectValue(COMPLETED_TUTORIALS, value, false, false);
}
int TutorialSavings::OpenedLootsCountOnCurrentMissionStarted() const {
    return CustomPrefs::GetInt(OPENED_LOOTS_COUNT_ON_CURRENT_MISSION_STARTED, 0);
}
void TutorialSavings::SetOpenedLootsCountOnCurrentMissionStarted(int value) const {
    CustomPrefs::SetInt(OPENED_LOOTS_COUNT_ON_CURRENT_MISSION_STARTED, value);
}
bool TutorialSavings::IsTutorialHordePassed() const { return CustomPrefs::GetBool(IS_TUTORIAL_HORDE_PASSED, false); }
void TutorialSavings::SetIsTutorialHordePassed(bool value) const {
    CustomPrefs::SetBool(IS_TUTORIAL_HORDE_PASSED, value);
}
// An absent key and a stored 0 read the same, so 0 cannot show whether a step was ever saved.
int TutorialSavings::BunkerTutorialStepIndex() const { return CustomPrefs::GetInt(BUNKER_TUTORIAL_STEP_INDEX, 0); }
void TutorialSavings::SetBunkerTutorialStepIndex(int value) const {
    CustomPrefs::SetInt(BUNKER_TUTORIAL_STEP_INDEX, value);
}

}  // namespace Persistence

namespace Persistence {

Persistence::TutorialSavings& SaveManager::TutorialSavings() { return Instance<Persistence::TutorialSavings>(); }

}  // namespace Persistence
