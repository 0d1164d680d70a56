/*
 * Rewrites a level record kept by paths as one kept by keys; both paths take the same catalogue
 * lookup, and the source stays unchanged.
 */
#include "level/model/old_level_to_load_save_data.hpp"

#include "level/model/all_levels_settings.hpp"

namespace Level {

LevelToLoadSaveData OldLevelToLoadSaveData::ConvertToNew() const {
    LevelToLoadSaveData data;
    data.isOnBase = isOnBase;
    data.lastCompletedLevelKey = AllLevelsSettings::GetLevelKeyForFix(lastCompletedLevelPath, true);
    data.currentGameLevelKey = AllLevelsSettings::GetLevelKeyForFix(currentGameLevelPath, true);
    return data;
}

}  // namespace Level
