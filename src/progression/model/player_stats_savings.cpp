/*
 * Reads and writes the experience record and the per-skill upgrade records through CustomPrefs,
 * and defines the SaveManager accessor for the shared instance. Each getter passes a
 * default-constructed record as its fallback, so a missing key reads as level 0.
 */
#include "progression/model/player_stats_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Progression::ExperienceSaveInfo PlayerStatsSavings::ExperienceSaveInfo() const {
    return CustomPrefs::GetObjectValue(EXPERIENCE_INFO, Progression::ExperienceSaveInfo{}, false);
}
void PlayerStatsSavings::SetExperienceSaveInfo(const Progression::ExperienceSaveInfo& value) const {
    CustomPrefs::SetObjectValue(EXPERIENCE_INFO, value, false, false);
}

Progression::PlayerUpgradeSaveData PlayerStatsSavings::GetSkillSaveData(std::string_view skill) const {
    // The key is the skill name joined to the suffix with no separator: "armor" gives
    // "armorplayer_skills_data_key". SetSkillSaveData must build it the same way.
    return CustomPrefs::GetObjectValue(std::string(skill) + PLAYER_SKILLS_DATA_KEY,
                                       Progression::PlayerUpgradeSaveData{}, false);
}
void PlayerStatsSavings::SetSkillSaveData(std::string_view skill,
                                          const Progression::PlayerUpgradeSaveData& data) const {
    CustomPrefs::SetObjectValue(std::string(skill) + PLAYER_SKILLS_DATA_KEY, data, false, false);
}

}  // namespace Persistence

namespace Persistence {

Persistence::PlayerStatsSavings& SaveManager::PlayerStatsSavings() {
    return Instance<Persistence::PlayerStatsSavings>();
}

}  // namespace Persistence
