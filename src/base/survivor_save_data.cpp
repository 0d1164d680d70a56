#include "base/survivor_save_data.hpp"

#include "level/all_levels_settings.hpp"

namespace Base {

void SurvivorSaveData::FixLevelSaveKey() {
    std::string& path = survivorOnLevelGiftItems.levelPath;
    if (path.empty() || !path.starts_with("Assets/Resources")) return;
    survivorOnLevelGiftItems.levelKey = Level::AllLevelsSettings::GetLevelKeyForFix(path, false);
    path.clear();
}

}  // namespace Base
