#pragma once
// BaseRewardChestSavings: the base reward chest: its contents, the timer to
// the next chest, the countdown until an unopened chest disappears, and
// whether the first chest has appeared.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "base/model/hide_chest_save_info.hpp"
#include "base/model/player_base_reward_chest_save_info.hpp"
#include "base/model/time_controller_save_info.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class BaseRewardChestSavings {
public:
    static constexpr const char* REWARD_CHEST_SAVE_INFO = "reward_chest_save_info";
    static constexpr const char* REWARD_CHEST_TIME_SAVE_INFO = "reward_chest_time_save_info";
    static constexpr const char* REWARD_CHEST_DESPAWN_COUNTDOWN_SAVE_INFO = "reward_chest_despawn_countdown_save_info";
    static constexpr const char* FIRST_CHEST_WAS_SPAWNED = "first_chest_was_spawned";

    BaseRewardChestSavings() = default;

    // Package JSON; new records when absent.
    Base::PlayerBaseRewardChestSaveInfo RewardChestSaveInfo() const;
    void SetRewardChestSaveInfo(const Base::PlayerBaseRewardChestSaveInfo& value) const;
    Base::TimeControllerSaveInfo TimeSaveInfo() const;
    void SetTimeSaveInfo(const Base::TimeControllerSaveInfo& value) const;
    Base::HideChestSaveInfo ChestDespawnCountdownInfo() const;
    void SetChestDespawnCountdownInfo(const Base::HideChestSaveInfo& value) const;

    bool IsFirstChestWasSpawned() const;
    void SetIsFirstChestWasSpawned(bool value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::BaseRewardChestSavings& BaseRewardChestSavings();
}
