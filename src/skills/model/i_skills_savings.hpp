#pragma once
// ISkillsSavings: where the abilities keep their saved state; the player
// skills saving implements it.
#include "skills/model/skills_save_data.hpp"

namespace Skills {

class ISkillsSavings {
public:
    virtual ~ISkillsSavings() = default;
    virtual void SaveSkillData(const SkillsSaveData& skillsSaveData) = 0;
    virtual SkillsSaveData LoadSkillsSaveData() = 0;
};

}  // namespace Skills
