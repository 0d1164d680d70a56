#pragma once
// CombatType: the combat kind of a weapon and of a unit. The values are
// stored in settings and templates, so they are fixed; the melee kinds lie
// at or below 60.
#include <boost/describe/enum.hpp>

namespace Units {

enum class CombatType : int {
    None = 0,
    Melee = 20,
    SuperHit = 21,
    OneHandedWeapon = 41,
    TwoHandedWeapon = 42,
    FlatWeapon = 43,
    Spear = 44,
    ThrowingWeapon = 61,
    BoomerangThrowingWeapon = 62,
    Projectile = 105,
    Pistol = 106,
    MachineGun = 107,
    Shotgun = 108,
    Rpg = 109,
    Crossbow = 110,
    Bow = 111,
    Chainsaw = 112,
    Rifle = 113,
};
BOOST_DESCRIBE_ENUM(CombatType, None, Melee, SuperHit, OneHandedWeapon, TwoHandedWeapon, FlatWeapon, Spear,
                    ThrowingWeapon, BoomerangThrowingWeapon, Projectile, Pistol, MachineGun, Shotgun, Rpg, Crossbow,
                    Bow, Chainsaw, Rifle)

}  // namespace Units
