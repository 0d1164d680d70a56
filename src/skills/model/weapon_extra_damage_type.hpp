#pragma once
// WeaponExtraDamageType: the kinds of weapon that extra-damage spells add
// damage to. The spells' enum, kept with the weapons because the weapon data
// factory lists the weapons of a kind.
#include <boost/describe/enum.hpp>

namespace Skills {

enum class WeaponExtraDamageType : int {
    None = 0,
    Pickable = 1,
    Rewarded = 2,
    Fire = 3,
    Electric = 4,
    Bat = 7,
    Bow = 8,
    Slash = 9,
    DamageDealer = 10,
    Pistol = 11,
    Shotgun = 12,
    Rifle = 13,
    Minigun = 14,
};
BOOST_DESCRIBE_ENUM(WeaponExtraDamageType, None, Pickable, Rewarded, Fire, Electric, Bat, Bow, Slash, DamageDealer,
                    Pistol, Shotgun, Rifle, Minigun)

}  // namespace Skills
