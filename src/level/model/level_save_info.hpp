#pragma once
// LevelSaveInfo: how a level's saved record is kept: with isAlwaysSave the
// record survives leaving the level.
#include <boost/describe/class.hpp>

namespace Level {

struct LevelSaveInfo {
    bool isAlwaysSave = false;
};
BOOST_DESCRIBE_STRUCT(LevelSaveInfo, (), (isAlwaysSave))

}  // namespace Level
