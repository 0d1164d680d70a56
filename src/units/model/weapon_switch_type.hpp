#pragma once
// WeaponSwitchType: what becomes of a weapon taken out of the hand or a
// slot: kept, dropped (a pickable weapon stays in the world while it has
// durability) or destroyed.
#include <boost/describe/enum.hpp>

namespace Units {

enum class WeaponSwitchType : int { None = 0, Drop = 1, Destroy = 2 };
BOOST_DESCRIBE_ENUM(WeaponSwitchType, None, Drop, Destroy)

}  // namespace Units
