#pragma once
// PlayerStatsSavings: experience and the player upgrades.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <string>
#include <string_view>

#include "persistence/saving/save_manager.hpp"
#include "progression/model/experience_save_info.hpp"
#include "progression/model/player_upgrade_save_data.hpp"

namespace Persistence {

class PlayerStatsSavings {
public:
    static constexpr const char* EXPERIENCE_INFO = "experience_info";
    static constexpr const char* PLAYER_SKILLS_DATA_KEY = "player_skills_data_key";

    PlayerStatsSavings() = default;

    // Package JSON; a new record when absent.
    Progression::ExperienceSaveInfo ExperienceSaveInfo() const;
    void SetExperienceSaveInfo(const Progression::ExperienceSaveInfo& value) const;

    // The skill's key followed by "player_skills_data_key"; package JSON; a
    // new record (level 0) when absent.
    Progression::PlayerUpgradeSaveData GetSkillSaveData(std::string_view skill) const;
    void SetSkillSaveData(std::string_view skill, const Progression::PlayerUpgradeSaveData& data) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::PlayerStatsSavings& PlayerStatsSavings();
}
