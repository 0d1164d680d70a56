#pragma once
// AllLevelsSettings: the level catalogue (a settings asset singleton): a
// level key to its template, display name, sub-level relations and the
// items it can drop; the level paths of old saves to level keys; the
// player-base level.
//
// Keys are looked up in a map built on first use from levelData in order;
// a key listed twice keeps its first entry (one error line). A key that is
// not in the catalogue (or no catalogue) never throws: the lookups log
// "Level with key " + key + " not found in AllLevelsSettings" where said
// and give "", false, none or an empty list.
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "level/model/level_data.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace Level {

class Level;

class AllLevelsSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<AllLevelsSettings> {
public:
    LevelLink playerBase;
    std::vector<LevelData> levelData;

    // The entries by key (first entry of a repeated key); empty without a
    // catalogue.
    static const std::map<std::string, LevelData*>& LevelDataByKey();
    // Authoring check of a new entry: its key is not empty and no entry has
    // it yet.
    static bool IsNormalKey(const LevelData& level);
    // The display name, or when asked its lower-cased snake-case form; a
    // missing key logs and gives "Not found".
    static std::string GetLevelName(const std::string& levelKey, bool isSnakeCase);
    // The item keys the level can drop (LevelData's drop set, with the level
    // looting objects when asked); a missing key logs and gives none.
    // Defined in the runtime, beside the remote lookup the set reads.
    static std::vector<std::string> GetLevelItems(const std::string& levelKey, bool shouldGetLootingObjectItems);
    // False for an empty key; a missing key logs and gives false.
    static bool IsSubLevel(const std::string& levelKey);
    // True with the parent key for a listed sub-level; false (no parent key,
    // no log) for an empty or missing key and for a normal level.
    static bool HasParentLevelKey(const std::string& levelKey, std::string& parentLevelKey);
    // A missing key logs and gives none.
    static const SubLevelData* GetSubLevelData(const std::string& levelKey);
    // The keys of the level's sub-levels in catalogue order, each once;
    // whether there is one.
    static bool HasSubLevels(const std::string& levelKey, std::vector<std::string>& subLevelsKeys);

    // The player-base level's key; "" without a catalogue.
    static std::string GetPlayerBaseLevelKey();
    // True when the key is not empty and some entry has it.
    static bool IsLevelKeyValid(const std::string& levelKey);
    // The entry's template path; for a key that is not in the catalogue it
    // logs "Level with key " + key + " not found in AllLevelsSettings" when
    // asked, and gives "".
    static std::string GetLevelPath(const std::string& levelKey, bool shouldPrintError);
    // The level template of the key (the Level of the template at its path);
    // none for an empty key, a key not in the catalogue (logged) or a path
    // that holds no level. Defined with Level (level.cpp), which it needs
    // complete; the catalogue itself is plain data.
    static Level* LoadLevel(const std::string& levelKey);
    // LoadLevel once per key (an empty result is asked again), then the kept
    // template; the kept templates are forgotten with the static state.
    // Defined with LoadLevel.
    static Level* LoadLevelCached(const std::string& levelKey);

    // For every catalogue level in order: its former path when its path was
    // changed, else its path. Empty without a catalogue.
    static std::vector<std::string> AllOldLevelPaths();
    // The key of the level whose current path, or former path when its path
    // was changed, equals the path (the last match in catalogue order). When
    // none matches (or there is no catalogue) it logs "Level with path " +
    // path + " not found in AllLevelsSettings" if asked to, and gives "".
    static std::string GetLevelKeyForFix(const std::string& levelPath, bool isNeedLogError);

    BOOST_DESCRIBE_CLASS(AllLevelsSettings, (), (playerBase, levelData), (), ())

private:
    static LevelData* Find(const std::string& levelKey, bool shouldPrintError);

    mutable std::optional<std::map<std::string, LevelData*>> levelDataByKey;
};

}  // namespace Level
