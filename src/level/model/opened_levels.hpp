#pragma once
// OpenedLevels: the levels opened on the map ("opened_levels_keys"); the list
// is wrapped in a record because the engine JSON writes records only.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Level {

struct OpenedLevels {
    std::vector<std::string> openedLevelKeys;
};
BOOST_DESCRIBE_STRUCT(OpenedLevels, (), (openedLevelKeys))

}  // namespace Level
