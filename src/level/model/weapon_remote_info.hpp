#pragma once
// WeaponRemoteInfo: a remote override of one weapon placed in a level,
// matched by its save key: whether the weapon is created at all.
#include <boost/describe/class.hpp>
#include <string>

namespace Level {

struct WeaponRemoteInfo {
    std::string id;
    bool isEnabled = false;
};
BOOST_DESCRIBE_STRUCT(WeaponRemoteInfo, (), (id, isEnabled))

}  // namespace Level
