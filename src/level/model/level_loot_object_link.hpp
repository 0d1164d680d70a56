#pragma once
// LevelLootObjectLink: one pre-placed looting object of a level, by the
// level and the object's save key; the level objects controller finds the
// object by that key.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/vocabulary/level_link.hpp"

namespace Level {

struct LevelLootObjectLink {
    LevelLink levelLink;
    std::string objectKey;
};
BOOST_DESCRIBE_STRUCT(LevelLootObjectLink, (), (levelLink, objectKey))

}  // namespace Level
