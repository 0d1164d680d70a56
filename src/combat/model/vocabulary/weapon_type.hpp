#pragma once
// WeaponType: a weapon's kind for the extra-damage skills.
#include <boost/describe/enum.hpp>

namespace Combat {

enum class WeaponType : int {
    None = 0,
    Bat = 1,
    Bow = 2,
    Slash = 3,
    DamageDealer = 4,
    Pistol = 5,
    Shotgun = 6,
    Rifle = 7,
    Minigun = 8,
};
BOOST_DESCRIBE_ENUM(WeaponType, None, Bat, Bow, Slash, DamageDealer, Pistol, Shotgun, Rifle, Minigun)

}  // namespace Combat
