#pragma once
// WeaponStatType: the stats of a weapon that the UI shows.
#include <boost/describe/enum.hpp>

namespace Combat {

enum class WeaponStatType : int { None = 0, Damage = 1, Durability = 2, Speed = 3, Radius = 4, Angle = 5 };
BOOST_DESCRIBE_ENUM(WeaponStatType, None, Damage, Durability, Speed, Radius, Angle)

}  // namespace Combat
