/*
 * Swaps a survivor's old gift level path for a level key.
 */
#include "base/model/survivor_save_data.hpp"

#include "level/model/all_levels_settings.hpp"
#include "level/model/vocabulary/old_level_path.hpp"

namespace Base {

void SurvivorSaveData::FixLevelSaveKey() {
    std::string& path = survivorOnLevelGiftItems.levelPath;
    if (!Level::IsOldLevelPath(path)) return;
    survivorOnLevelGiftItems.levelKey = Level::AllLevelsSettings::GetLevelKeyForFix(path, false);
    // Cleared last, since path refers to the saved field that the key lookup reads.
    path.clear();
}

}  // namespace Base
