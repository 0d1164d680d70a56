#pragma once
// ItemInfo: an item key with an amount. The level save keeps the items a
// level moved to the VIP storage as a list of these.
#include <boost/describe/class.hpp>
#include <string>

namespace Combat {

struct ItemInfo {
    std::string key;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (), (key, value))

}  // namespace Combat
