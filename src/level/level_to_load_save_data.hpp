#pragma once
// LevelToLoadSaveData: which level (or the base) the game loads at start
// ("current_level_path_for_load").
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct LevelToLoadSaveData {
    // The next scene is the player base.
    bool isOnBase = false;
    std::string lastCompletedLevelKey;
    // The game level to load next.
    std::string currentGameLevelKey;
};
BOOST_DESCRIBE_STRUCT(LevelToLoadSaveData, (), (isOnBase, lastCompletedLevelKey, currentGameLevelKey))

}  // namespace Level
