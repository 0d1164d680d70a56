#pragma once
// AnimationType: the animation states a unit can be asked to play. The
// values are stored in settings and overriding data, so they are fixed;
// 2, 19, 20, 22 and 23 are not named.
#include <boost/describe/enum.hpp>

namespace Units {

enum class AnimationType : int {
    None = 0,
    Default = 1,
    StunFlyingEnterExit = 3,
    Speaking = 4,
    Attacking = 5,
    StunMovement = 6,
    PickingWeapon = 7,
    Dropping = 8,
    ChangingWeapon = 9,
    Interacting = 10,
    Healing = 11,
    SitLayingEnterExit = 12,
    StandUpLaying = 13,
    DiggingOut = 14,
    ZombieEating = 15,
    TakeDamage = 16,
    GetOutOfCloset = 17,
    ShowFromBack = 18,
    DashEnterExit = 21,
    DoctorCooking = 24,
};
BOOST_DESCRIBE_ENUM(AnimationType, None, Default, StunFlyingEnterExit, Speaking, Attacking, StunMovement, PickingWeapon,
                    Dropping, ChangingWeapon, Interacting, Healing, SitLayingEnterExit, StandUpLaying, DiggingOut,
                    ZombieEating, TakeDamage, GetOutOfCloset, ShowFromBack, DashEnterExit, DoctorCooking)

}  // namespace Units
