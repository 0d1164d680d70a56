/*
 * Maps the base reward chest's state onto four separate preference keys: three hold whole records
 * and one holds a plain flag. Setters replace the full value under their key, and getters fall
 * back to a default when nothing is stored. Because the keys are independent, writing the chest's
 * contents leaves its timers and the first-chest flag as they were.
 */
#include "base/model/base_reward_chest_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Base::PlayerBaseRewardChestSaveInfo BaseRewardChestSavings::RewardChestSaveInfo() const {
    return CustomPrefs::GetObjectValue(REWARD_CHEST_SAVE_INFO, Base::PlayerBaseRewardChestSaveInfo{}, false);
}
// Overwrites the complete record, so a caller changing one field should start from the value
// RewardChestSaveInfo returns.
void BaseRewardChestSavings::SetRewardChestSaveInfo(const Base::PlayerBaseRewardChestSaveInfo& value) const {
    CustomPrefs::SetObjectValue(REWARD_CHEST_SAVE_INFO, value, false, false);
}

Base::TimeControllerSaveInfo BaseRewardChestSavings::TimeSaveInfo() const {
    return CustomPrefs::GetObjectValue(REWARD_CHEST_TIME_SAVE_INFO, Base::TimeControllerSaveInfo{}, false);
}
void BaseRewardChestSavings::SetTimeSaveInfo(const Base::TimeControllerSaveInfo& value) const {
    CustomPrefs::SetObjectValue(REWARD_CHEST_TIME_SAVE_INFO, value, false, false);
}

Base::HideChestSaveInfo BaseRewardChestSavings::ChestDespawnCountdownInfo() const {
    return CustomPrefs::GetObjectValue(REWARD_CHEST_DESPAWN_COUNTDOWN_SAVE_INFO, Base::HideChestSaveInfo{}, false);
}
void BaseRewardChestSavings::SetChestDespawnCountdownInfo(const Base::HideChestSaveInfo& value) const {
    CustomPrefs::SetObjectValue(REWARD_CHEST_DESPAWN_COUNTDOWN_SAVE_INFO, value, false, false);
}

bool BaseRewardChestSavings::IsFirstChestWasSpawned() const {
    return CustomPrefs::GetBool(FIRST_CHEST_WAS_SPAWNED, false);
}
void BaseRewardChestSavings::SetIsFirstChestWasSpawned(bool value) const {
    CustomPrefs::SetBool(FIRST_CHEST_WAS_SPAWNED, value);
}

}  // namespace Persistence

namespace Persistence {

// The function shares its name with the class, so the qualified Persistence:: name is needed here
// to reach the type.
Persistence::BaseRewardChestSavings& SaveManager::BaseRewardChestSavings() {
    return Instance<Persistence::BaseRewardChestSavings>();
}

}  // namespace Persistence
