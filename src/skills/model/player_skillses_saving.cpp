/*
 * Stores the abilities' saved state as one record under one key, and defines the SaveManager
 * accessor for the shared instance.
 */
#include "skills/model/player_skillses_saving.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

void PlayerSkillsesSaving::SaveSkillData(const Skills::SkillsSaveData& skillsSaveData) {
    // The last flag is true here and in the load, so the text is read back in the form it was
    // written.
    CustomPrefs::SetObjectValue(SKILLS_SAVE_KEY, skillsSaveData, false, true);
}
Skills::SkillsSaveData PlayerSkillsesSaving::LoadSkillsSaveData() {
    return CustomPrefs::GetObjectValue(SKILLS_SAVE_KEY, Skills::SkillsSaveData{}, true);
}

}  // namespace Persistence

namespace Persistence {

Persistence::PlayerSkillsesSaving& SaveManager::PlayerSkillsesSaving() {
    return Instance<Persistence::PlayerSkillsesSaving>();
}

}  // namespace Persistence
