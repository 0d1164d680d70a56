#pragma once
// MovedToVipItem: an item key and the amount of it that a level moved to
// the VIP storage.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct MovedToVipItem {
    std::string key;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(MovedToVipItem, (), (key, value))

}  // namespace Level
