#include "level/model/all_levels_settings.hpp"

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
            if (info.levelPath == levelPath || (info.isNewPathChanged && info.oldLevelPath == levelPath)) {
                key = info.levelKey;
                found = true;
            }
        }
    }
    if (!found && isNeedLogError)
        Engine::Log::Error("Level with path " + Engine::Log::Printable(levelPath) + " not found in AllLevelsSettings");
    return key;
}

std::string AllLevelsSettings::GetPlayerBaseLevelKey() {
    const AllLevelsSettings* self = Instance();
    return self != nullptr ? self->playerBase.levelKey : std::string();
}

bool AllLevelsSettings::IsLevelKeyValid(const std::string& levelKey) {
    const AllLevelsSettings* self = Instance();
    if (levelKey.empty() || self == nullptr) return false;
    for (const LevelData& info : self->levelData)
        if (info.levelKey == levelKey) return true;
    return false;
}

std::string AllLevelsSettings::GetLevelPath(const std::string& levelKey, bool shouldPrintError) {
    if (const AllLevelsSettings* self = Instance())
        for (const LevelData& info : self->levelData)
            if (info.levelKey == levelKey) return info.levelPath;
    if (shouldPrintError)
        Engine::Log::Error("Level with key " + Engine::Log::Printable(levelKey) + " not found in AllLevelsSettings");
    return {};
}

}  // namespace Level
