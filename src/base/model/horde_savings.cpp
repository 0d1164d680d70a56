/*
 * Maps each piece of siege state to its own key in CustomPrefs, with records passing through as
 * objects, the difficulty as an enum and the flags as booleans. Getters return copies, so an edit
 * reaches the store only through the matching setter. The keys are written independently: setting
 * one leaves the others as they were.
 */
#include "base/model/horde_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Core::JsonObjectCustomSaveInfoList HordeSavings::HordeHandlerJsons() const {
    return CustomPrefs::GetObjectValue(HORDE_HANDLER_JSONS, Core::JsonObjectCustomSaveInfoList{}, true);
}
void HordeSavings::SetHordeHandlerJsons(const Core::JsonObjectCustomSaveInfoList& value) const {
    CustomPrefs::SetObjectValue(HORDE_HANDLER_JSONS, value, false, true);
}

Base::HordeDifficultyType HordeSavings::HordeDifficulty() const {
    // The fallback is Easy rather than the enum's zero value None, so a store without the key
    // still gives a real difficulty.
    return CustomPrefs::GetEnumValue(HORDE_DIFFICULTY, Base::HordeDifficultyType::Easy);
}
void HordeSavings::SetHordeDifficulty(Base::HordeDifficultyType value) const {
    CustomPrefs::SetEnumValue(HORDE_DIFFICULTY, value);
}

Base::HordeAttackSaveInfo HordeSavings::CurrentHordeSaveInfo() const {
    // An absent key and a stored empty attack both read as a record with no spawn entries.
    return CustomPrefs::GetObjectValue(HORDE_ATTACK_SAVE_INFO, Base::HordeAttackSaveInfo{}, true);
}
void HordeSavings::SetCurrentHordeSaveInfo(const Base::HordeAttackSaveInfo& value) const {
    CustomPrefs::SetObjectValue(HORDE_ATTACK_SAVE_INFO, value, false, true);
}

bool HordeSavings::ShouldShowPassedWindow() const {
    return CustomPrefs::GetBool(SHOULD_SHOW_PASSED_HORDE_WINDOW, false);
}
void HordeSavings::SetShouldShowPassedWindow(bool value) const {
    CustomPrefs::SetBool(SHOULD_SHOW_PASSED_HORDE_WINDOW, value);
}

// IsFirstHordePassed, whose default is remote, is defined in the base runtime
// (base/horde_savings_remote.cpp).
void HordeSavings::SetIsFirstHordePassed(bool value) const { CustomPrefs::SetBool(IS_FIRST_HORDE_PASSED, value); }

HordeDestroyObjectList HordeSavings::BrokenBuildingsDuringSiege() const {
    return CustomPrefs::GetObjectValue(BROKEN_BUILDINGS_DURING_SIEGE, HordeDestroyObjectList{}, true);
}
// Replaces the whole list; to add one building, read the list, append to it and set it again.
void HordeSavings::SetBrokenBuildingsDuringSiege(const HordeDestroyObjectList& value) const {
    CustomPrefs::SetObjectValue(BROKEN_BUILDINGS_DURING_SIEGE, value, false, true);
}

Base::HordeMissionCompletedInfoList HordeSavings::HordeMissionCompletedStagesInfo() const {
    // The list is empty when the key is absent, so check its size before indexing a stage.
    return CustomPrefs::GetObjectValue(REWARD_COMPLETED_STAGES_INFO, Base::HordeMissionCompletedInfoList{}, true);
}
void HordeSavings::SetHordeMissionCompletedStagesInfo(const Base::HordeMissionCompletedInfoList& value) const {
    CustomPrefs::SetObjectValue(REWARD_COMPLETED_STAGES_INFO, value, false, true);
}

}  // namespace Persistence

namespace Persistence {

// Inside SaveManager the function's name hides the class, hence the qualified template argument.
Persistence::HordeSavings& SaveManager::HordeSavings() { return Instance<Persistence::HordeSavings>(); }

}  // namespace Persistence
