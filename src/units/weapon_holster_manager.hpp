#pragma once
// WeaponHolsterManager: the application-wide keeper of the player's weapon
// holsters (made by the application container with no arguments). Its work
// comes with the weapons.

namespace Units {

class WeaponHolsterManager {
public:
};

}  // namespace Units
