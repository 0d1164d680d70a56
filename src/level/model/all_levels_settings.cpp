/*
 * Answers questions about levels from the single catalogue instance. Lookups by key go through
 * Find and the map that LevelDataByKey builds on first use, while searches by parent or path and
 * the list of old paths walk levelData in order. The map points into levelData and is not rebuilt
 * here once it exists, so entries must not be added, removed or moved after the first lookup.
 * Without an instance the lookups find nothing and the walks are skipped.
 */
#include "level/model/all_levels_settings.hpp"

#include <algorithm>
#include <cctype>

#include "core/extensions/string_extensions.hpp"
#include "platform/log/log.hpp"

namespace Level {
namespace {

void LogMissingKey(const std::string& levelKey) {
    Engine::Log::Error("Level with key " + Engine::Log::Printable(levelKey) + " not found in AllLevelsSettings");
}

}  // namespace

const std::map<std::string, LevelData*>& AllLevelsSettings::LevelDataByKey() {
    // A static empty map gives the caller a valid reference to hold even when there is no
    // catalogue.
    static const std::map<std::string, LevelData*> none;
    AllLevelsSettings* self = Instance();
    if (self == nullptr) return none;
    if (!self->levelDataByKey) {
        std::map<std::string, LevelData*> byKey;
        // The loop variable has to be a reference, because the map stores the address of the entry
        // inside levelData; a copy would be gone after its turn of the loop.
        for (LevelData& info : self->levelData)
            if (!byKey.emplace(info.levelKey, &info).second)
                Engine::Log::Error("AllLevelsSettings: the level key " + Engine::Log::Printable(info.levelKey) +
                                   " is listed twice; its first entry is kept");
        self->levelDataByKey = std::move(byKey);
    }
    return *self->levelDataByKey;
}

// The result points at the catalogue's own entry, so a write through it changes the catalogue. An
// empty key is looked up like any other, which is why some callers test for it first.
LevelData* AllLevelsSettings::Find(const std::string& levelKey, bool shouldPrintError) {
    const std::map<std::string, LevelData*>& byKey = LevelDataByKey();
    auto it = byKey.find(levelKey);
    if (it != byKey.end()) return it->second;
    if (shouldPrintError) LogMissingKey(levelKey);
    return nullptr;
}

// Meant for an entry that is still outside the catalogue: once the map holds its key, the entry
// itself fails this test.
bool AllLevelsSettings::IsNormalKey(const LevelData& level) {
    return !level.levelKey.empty() && LevelDataByKey().count(level.levelKey) == 0;
}

std::string AllLevelsSettings::GetLevelName(const std::string& levelKey, bool isSnakeCase) {
    // A missing key is named by its key, as the other lookups name it.
    const LevelData* info = Find(levelKey, true);
    if (info == nullptr) return "Not found";
    if (!isSnakeCase) return info->levelName;
    std::string lower = info->levelName;
    // Lower-casing comes first, so ToSnakeCase receives "dark forest" for "Dark Forest". The
    // lambda takes an unsigned char because std::tolower has undefined behaviour for negative
    // values other than EOF, which bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return FyrnCommon::Extensions::StringExtensions::ToSnakeCase(lower);
}

bool AllLevelsSettings::IsSubLevel(const std::string& levelKey) {
    if (levelKey.empty()) return false;
    const LevelData* info = Find(levelKey, true);
    return info != nullptr && info->subLevelData.isSubLevel;
}

// parentLevelKey is written only when the result is true; otherwise the caller's string keeps what
// it held.
bool AllLevelsSettings::HasParentLevelKey(const std::string& levelKey, std::string& parentLevelKey) {
    if (levelKey.empty()) return false;
    const LevelData* info = Find(levelKey, false);
    if (info == nullptr || !info->subLevelData.isSubLevel) return false;
    parentLevelKey = info->subLevelData.parentLevelKey;
    return true;
}

const SubLevelData* AllLevelsSettings::GetSubLevelData(const std::string& levelKey) {
    const LevelData* info = Find(levelKey, true);
    return info != nullptr ? &info->subLevelData : nullptr;
}

bool AllLevelsSettings::HasSubLevels(const std::string& levelKey, std::vector<std::string>& subLevelsKeys) {
    // Cleared before anything else, so keys left from an earlier call cannot make the result true.
    subLevelsKeys.clear();
    if (const AllLevelsSettings* self = Instance()) {
        for (const LevelData& info : self->levelData) {
            if (!info.subLevelData.isSubLevel || info.subLevelData.parentLevelKey != levelKey) continue;
            // Entries a, b, a under one parent give a, b. The linear search keeps catalogue order,
            // which a set sorted by key would lose.
            if (std::find(subLevelsKeys.begin(), subLevelsKeys.end(), info.levelKey) == subLevelsKeys.end())
                subLevelsKeys.push_back(info.levelKey);
        }
    }
    return !subLevelsKeys.empty();
}

std::vector<std::string> AllLevelsSettings::AllOldLevelPaths() {
    std::vector<std::string> paths;
    const AllLevelsSettings* self = Instance();
    if (self == nullptr) return paths;
    // Gives one path per entry without merging equal ones, so position i in the result belongs to
    // levelData[i].
    for (const LevelData& info : self->levelData)
        paths.push_back(info.isNewPathChanged ? info.oldLevelPath : info.levelPath);
    return paths;
}

std::string AllLevelsSettings::GetLevelKeyForFix(const std::string& levelPath, bool isNeedLogError) {
    std::string key;
    bool found = false;
    if (const AllLevelsSettings* self = Instance()) {
        for (const LevelData& info : self->levelData) {
            // The loop does not stop at a match, so a later entry overrides an earlier one. If the
            // first entry has the path as its current one and the third has it as its former one,
            // the third entry's key is returned.
            if (info.levelPath == levelPath || (info.isNewPathChanged && info.oldLevelPath == levelPath)) {
                key = info.levelKey;
                // Kept apart from key, since a matching entry may have an empty key and that is
                // not the same as finding no entry.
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
    // The emptiness test is needed besides the lookup, because an entry with an empty key would be
    // found in the map.
    return !levelKey.empty() && Find(levelKey, false) != nullptr;
}

std::string AllLevelsSettings::GetLevelPath(const std::string& levelKey, bool shouldPrintError) {
    const LevelData* info = Find(levelKey, shouldPrintError);
    return info != nullptr ? info->levelPath : std::string();
}

}  // namespace Level

namespace Level {

LevelLink LevelLink::FromOldLevelPath(const std::string& levelPath) {
    // Logs nothing when the path is unknown; the link then carries an empty key.
    return LevelLink{AllLevelsSettings::GetLevelKeyForFix(levelPath, false)};
}

}  // namespace Level
