/*
 * Migrates a saved sub-level and, by recursion through its save data, the sub-levels nested in it.
 */
#include "level/model/sub_level_save_data.hpp"

#include "level/model/all_levels_settings.hpp"
#include "level/model/level_save_data.hpp"

namespace Level {

void SubLevelSaveData::FixLevelKeys() {
    if (!levelPath.empty()) levelKey = AllLevelsSettings::GetLevelKeyForFix(levelPath, true);
    if (saveData != nullptr) {
        saveData->FixSavedObjectDataSaving();
        // Iterates by reference so the stored records themselves change.
        for (SubLevelSaveData& subLevel : saveData->subLevelSaveDatas) subLevel.FixLevelKeys();
    }
}

}  // namespace Level
