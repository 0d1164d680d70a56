#pragma once
// SurvivorsSavings: the unlocked survivors and the gift mission actions
// already applied.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <string>
#include <vector>

#include "base/model/survivor_save_data_list.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class SurvivorsSavings {
public:
    static constexpr const char* UNLOCKED_SURVIVALS = "unlocked_survivals";
    static constexpr const char* ADDED_GIFT_MISSION_ACTION_IDS = "added_gift_mission_action_ids";

    SurvivorsSavings() = default;

    // Engine JSON; a new record (empty list) when absent.
    Base::SurvivorSaveDataList UnlockedSurvivals() const;
    void SetUnlockedSurvivals(const Base::SurvivorSaveDataList& value) const;

    // Package JSON; empty when absent.
    std::vector<std::string> AddedGiftMissionActionIds() const;
    void SetAddedGiftMissionActionIds(const std::vector<std::string>& value) const;

    // Save migration: survivors stored as a bare list (package JSON) get their
    // gift level keys and are written back wrapped in a list record (engine
    // JSON). A value already in the wrapped form is left alone.
    void FixSurvivorsLevelKeys() const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::SurvivorsSavings& SurvivorsSavings();
}
