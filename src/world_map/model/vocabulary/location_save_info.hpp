#pragma once
// LocationSaveInfo: the saved state of one location: its current level
// (empty: none chosen yet) and the levels played through its rotation, in
// the order played.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace WorldMap {

struct LocationSaveInfo {
    std::string currentLevelKey;
    std::vector<std::string> playedOnceLevels;
};
BOOST_DESCRIBE_STRUCT(LocationSaveInfo, (), (currentLevelKey, playedOnceLevels))

}  // namespace WorldMap
