#pragma once
// LevelToLoadSaveData: which level (or the base) the game loads at start
// ("current_level_path_for_load"). The static accessors read and write the
// saved record (each write stores the whole record at once); IsCartoonEnded
// reads the saved flag of the intro cartoon. They are defined with the level
// savings (base/level_to_load_save_data.cpp), so code from the base up calls
// them.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct LevelToLoadSaveData {
    // The next scene is the player base.
    bool isOnBase = false;
    std::string lastCompletedLevelKey;
    // The game level to load next.
    std::string currentGameLevelKey;

    static bool IsOnBase();
    static void SetIsOnBase(bool value);
    static std::string CurrentGameLevelKey();
    static void SetCurrentGameLevelKey(const std::string& value);
    static bool IsCartoonEnded();
    static void SetIsCartoonEnded(bool value);
    // Replaces the stored record.
    static void SetData(const LevelToLoadSaveData& record);
};
BOOST_DESCRIBE_STRUCT(LevelToLoadSaveData, (), (isOnBase, lastCompletedLevelKey, currentGameLevelKey))

}  // namespace Level
