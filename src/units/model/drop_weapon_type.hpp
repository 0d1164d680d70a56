#pragma once
// DropWeaponType: what happens to the weapon in a unit's hand when it dies.
#include <boost/describe/enum.hpp>

namespace Units {

enum class DropWeaponType : int { None = 0, Drop = 1, Destroy = 2 };
BOOST_DESCRIBE_ENUM(DropWeaponType, None, Drop, Destroy)

}  // namespace Units
