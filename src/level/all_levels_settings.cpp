/*
 * Looks up levels by their current or former path in the catalogue, and copes with a missing
 * catalogue.
 */
#include "level/all_levels_settings.hpp"

#include "platform/log/log.hpp"

namespace Level {

std::vector<std::string> AllLevelsSettings::AllOldLevelPaths() {
    std::vector<std::string> paths;
    const AllLevelsSettings* self = Instance();
    if (self == nullptr) return paths;
    for (const LevelData& info : self->levelData)
        paths.push_back(info.isNewPathChanged ? info.oldLevelPath : info.levelPath);
    return paths;
}

std::string AllLevelsSettings::GetLevelKeyForFix(const std::string& levelPath, bool isNeedLogError) {
    std::string key;
    bool found = false;
    if (const AllLevelsSettings* self = Instance()) {
        for (const LevelData& info : self->levelData) {
            // A former path counts only while the changed flag is set, whatever text oldLevelPath
            // holds. The loop does not stop at a match, so a later one overwrites the key.
            if (info.levelPath == levelPath || (info.isNewPathChanged && info.oldLevelPath == levelPath)) {
                key = info.levelKey;
                found = true;
            }
        }
    }
    // Tests the flag and not the key, so a matched level with an empty key is not reported as
    // missing.
    if (!found && isNeedLogError)
        Engine::Log::Error("Level with path " + Engine::Log::Printable(levelPath) + " not found in AllLevelsSettings");
    return key;
}

}  // namespace Level
