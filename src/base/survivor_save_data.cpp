/*
 * Turns a survivor's old gift level path into a level key, leaving other paths untouched.
 */
#include "base/survivor_save_data.hpp"

#include "level/all_levels_settings.hpp"
#include "persistence/saving/migration/version_change_fixer.hpp"

namespace Base {

void SurvivorSaveData::FixLevelSaveKey() {
    std::string& path = survivorOnLevelGiftItems.levelPath;
    if (!Persistence::VersionChangeFixer::IsLevelPath(path)) return;
    survivorOnLevelGiftItems.levelKey = Level::AllLevelsSettings::GetLevelKeyForFix(path, false);
    // The key must be read before this, as path aliases the saved field.
    path.clear();
}

}  // namespace Base
