#pragma once
// OneTimeObjectIds: the one-time rewarded objects already taken in one level.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Level {

struct OneTimeObjectIds {
    std::string levelKey;
    std::vector<std::string> objectIds;
};
BOOST_DESCRIBE_STRUCT(OneTimeObjectIds, (), (levelKey, objectIds))

}  // namespace Level
