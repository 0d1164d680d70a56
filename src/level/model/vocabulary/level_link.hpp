#pragma once
// LevelLink: the serialisable reference to a level, by its catalogue key.
// FromOldLevelPath makes the link of an older level path (the catalogue key
// of that path, "" when the catalogue does not know it, without an error
// line; defined with the catalogue). GetLevelTemplate loads the level's
// template (AllLevelsSettings::LoadLevel; defined with it, in the runtime).
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

class Level;

struct LevelLink {
    std::string levelKey;

    static LevelLink FromOldLevelPath(const std::string& levelPath);
    Level* GetLevelTemplate() const;
    LevelLink Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(LevelLink, (), (levelKey))

}  // namespace Level
