#pragma once
// AllLevelsSettings: the level catalogue (a settings asset singleton). This
// is the part that turns the level paths of old saves into level keys; the
// level runtime completes it.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "level/level_data.hpp"

namespace Level {

class AllLevelsSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<AllLevelsSettings> {
public:
    std::vector<LevelData> levelData;

    // For every catalogue level in order: its former path when its path was
    // changed, else its path. Empty without a catalogue.
    static std::vector<std::string> AllOldLevelPaths();
    // The key of the level whose current path, or former path when its path
    // was changed, equals the path (the last match in catalogue order). When
    // none matches (or there is no catalogue) it logs "Level with path " +
    // path + " not found in AllLevelsSettings" if asked to, and gives "".
    static std::string GetLevelKeyForFix(const std::string& levelPath, bool isNeedLogError);

    BOOST_DESCRIBE_CLASS(AllLevelsSettings, (), (levelData), (), ())
};

}  // namespace Level
