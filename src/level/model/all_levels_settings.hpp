#pragma once
// AllLevelsSettings: the level catalogue (a settings asset singleton). This
// is the part that turns the level paths of old saves into level keys and a
// level key into its template, and names the player-base level; the level
// runtime completes it.
#include <boost/describe/class.hpp>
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

    // For every catalogue level in order: its former path when its path was
    // changed, else its path. Empty without a catalogue.
    static std::vector<std::string> AllOldLevelPaths();
    // The key of the level whose current path, or former path when its path
    // was changed, equals the path (the last match in catalogue order). When
    // none matches (or there is no catalogue) it logs "Level with path " +
    // path + " not found in AllLevelsSettings" if asked to, and gives "".
    static std::string GetLevelKeyForFix(const std::string& levelPath, bool isNeedLogError);

    BOOST_DESCRIBE_CLASS(AllLevelsSettings, (), (playerBase, levelData), (), ())
};

}  // namespace Level
