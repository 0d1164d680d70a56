#pragma once
// SkillSaveData: one saved skill (abilities and spells alike).
#include <boost/describe/class.hpp>
#include <string>
#include <utility>

#include "skills/model/skill_type.hpp"

namespace Skills {

struct SkillSaveData {
    SkillType skillType = SkillType::None;
    // The skill's own saved text.
    std::string additionalInfo;
    int level = 0;

    SkillSaveData() = default;
    SkillSaveData(SkillType skillType, std::string additionalInfo, int level)
        : skillType(skillType), additionalInfo(std::move(additionalInfo)), level(level) {}
};
BOOST_DESCRIBE_STRUCT(SkillSaveData, (), (skillType, additionalInfo, level))

}  // namespace Skills
