#pragma once
// SubLevelSaveData: the saved state of a sub-level, kept inside its parent
// level's record. levelPath is the older form of levelKey; saveData is none
// after the sub-level was cleared.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace Level {

class LevelSaveData;

class SubLevelSaveData {
public:
    std::string levelPath;
    std::string levelKey;
    std::shared_ptr<LevelSaveData> saveData;

    // Save migration: levelKey becomes the catalogue key of levelPath (an
    // error line when the catalogue does not know it), then the sub-level's
    // own record converts its older object lists. An entry without a path
    // keeps its key.
    void FixLevelKeys();

    BOOST_DESCRIBE_CLASS(SubLevelSaveData, (), (levelPath, levelKey, saveData), (), ())
};

}  // namespace Level
