#pragma once
// LevelInfo: one entry of the level catalogue: the level's key and the
// resource path of its template, with the former path of a level whose path
// was changed (old saves name levels by path). This is the part the save
// fixes use; the level catalogue completes it.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct LevelInfo {
    std::string levelKey;
    std::string levelPath;
    bool isPathChanged = false;
    std::string oldLevelPath;

    const std::string& LevelKey() const { return levelKey; }
};
BOOST_DESCRIBE_STRUCT(LevelInfo, (), (levelKey, levelPath, isPathChanged, oldLevelPath))

}  // namespace Level
