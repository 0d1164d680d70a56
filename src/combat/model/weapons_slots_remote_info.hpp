#pragma once
// WeaponsSlotsRemoteInfo: the player's weapon slots ("weapons_slots_remote_info"):
// regular slots, and crafted slots (the weapon equipment slots).
#include <boost/describe/class.hpp>

namespace Combat {

struct WeaponsSlotsRemoteInfo {
    int regularWeaponsCount = 0;
    int craftWeaponsCount = 0;
};
BOOST_DESCRIBE_STRUCT(WeaponsSlotsRemoteInfo, (), (regularWeaponsCount, craftWeaponsCount))

}  // namespace Combat
