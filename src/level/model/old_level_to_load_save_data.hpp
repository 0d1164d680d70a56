#pragma once
// OldLevelToLoadSaveData: the level to load as older builds saved it, by
// level paths; read only by the save migration.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/level_to_load_save_data.hpp"

namespace Level {

struct OldLevelToLoadSaveData {
    std::string lastCompletedLevelPath;
    std::string currentGameLevelPath;
    bool isOnBase = false;

    // isOnBase copied; both paths turned into catalogue keys (an error line
    // for a path the catalogue does not know).
    LevelToLoadSaveData ConvertToNew() const;
};
BOOST_DESCRIBE_STRUCT(OldLevelToLoadSaveData, (), (lastCompletedLevelPath, currentGameLevelPath, isOnBase))

}  // namespace Level
