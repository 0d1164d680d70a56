#pragma once
// LevelData: one entry of the level catalogue: the resource path of the
// level's template, its display name and key, and the former path of a
// level whose path was changed (old saves name levels by path). This is the
// part the save fixes use; the level catalogue completes it.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct LevelData {
    std::string levelPath;
    std::string levelName;
    std::string levelKey;
    std::string oldLevelPath;
    bool isNewPathChanged = false;

    const std::string& LevelKey() const { return levelKey; }
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (levelPath, levelName, levelKey, oldLevelPath, isNewPathChanged))

}  // namespace Level
