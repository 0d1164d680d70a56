#pragma once
// SkillsSaveData: the abilities bought and their levels ("skills_save_key");
// a new record has no list.
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "skills/model/skill_save_data.hpp"

namespace Skills {

struct SkillsSaveData {
    std::optional<std::vector<SkillSaveData>> data;
};
BOOST_DESCRIBE_STRUCT(SkillsSaveData, (), (data))

}  // namespace Skills
