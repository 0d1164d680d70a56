#pragma once
// SubLevelData: whether a catalogue level is a sub-level, its parent level,
// and its entry points in the parent (teleport point key -> whether the
// point leads into the sub-level).
#include <boost/describe/class.hpp>
#include <map>
#include <string>

namespace Level {

struct SubLevelData {
    bool isSubLevel = false;
    std::string parentLevelKey;
    std::map<std::string, bool> pointsToSubLevel;
};
BOOST_DESCRIBE_STRUCT(SubLevelData, (), (isSubLevel, parentLevelKey, pointsToSubLevel))

}  // namespace Level
