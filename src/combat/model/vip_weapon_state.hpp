#pragma once
// VipWeaponState: where the VIP weapon's cycle stands: reloading with or
// without the weapon held, reloaded (the next weapon may be taken), or VIP
// not active.
#include <boost/describe/enum.hpp>

namespace Combat {

enum class VipWeaponState {
    None = 0,
    ReloadingWithoutWeapon = 1,
    Reloaded = 2,
    ReloadingWithWeapon = 3,
    VipNotActive = 4
};
BOOST_DESCRIBE_ENUM(VipWeaponState, None, ReloadingWithoutWeapon, Reloaded, ReloadingWithWeapon, VipNotActive)

}  // namespace Combat
