#pragma once
// LevelLink: the serialisable reference to a level, by its catalogue key.
// This is the part the level-object links use; the level catalogue
// completes it.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct LevelLink {
    std::string levelKey;
};
BOOST_DESCRIBE_STRUCT(LevelLink, (), (levelKey))

}  // namespace Level
