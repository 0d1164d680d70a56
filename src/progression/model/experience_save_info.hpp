#pragma once
// ExperienceSaveInfo: the player's level and the experience gathered since
// the start of the game ("experience_info").
#include <boost/describe/class.hpp>

namespace Progression {

struct ExperienceSaveInfo {
    int currentLevel = 0;
    int currentExperience = 0;
};
BOOST_DESCRIBE_STRUCT(ExperienceSaveInfo, (), (currentLevel, currentExperience))

}  // namespace Progression
