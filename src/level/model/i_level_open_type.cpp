/*
 * Builds the texts that tell why a level is closed, for the two open rules that have a condition
 * to name.
 */
#include "level/model/i_level_open_type.hpp"

#include "level/model/all_levels_settings.hpp"

namespace Level {

std::string OpenLevelByCompleteLevelData::ClosedLevelDescription() const {
    return "Complete level " + AllLevelsSettings::GetLevelName(LevelKeyToComplete(), false) + " to open this level";
}

std::string OpenLevelByExperienceLevelData::ClosedLevelDescription() const {
    return "Level " + std::to_string(experienceLevel) + " required";
}

}  // namespace Level
