#pragma once
// PlayerSkillsesSaving: the abilities bought and their levels; the
// abilities' saving.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "persistence/saving/save_manager.hpp"
#include "skills/model/i_skills_savings.hpp"

namespace Persistence {

class PlayerSkillsesSaving : public Skills::ISkillsSavings {
public:
    static constexpr const char* SKILLS_SAVE_KEY = "skills_save_key";

    PlayerSkillsesSaving() = default;

    // Engine JSON; a record with no list when absent.
    void SaveSkillData(const Skills::SkillsSaveData& skillsSaveData) override;
    Skills::SkillsSaveData LoadSkillsSaveData() override;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::PlayerSkillsesSaving& PlayerSkillsesSaving();
}
