#pragma once
// WeaponCommonData: the settings that every weapon of one combat kind
// shares for one unit type, kept in the weapon store: picking up, the attack
// animation speeds and dropping.
#include <boost/describe/class.hpp>

#include "combat/model/animation_settings.hpp"
#include "combat/model/pickable_settings.hpp"
#include "combat/model/weapon_drop_settings.hpp"

namespace Combat {

struct WeaponCommonData {
    PickableSettings pickableSettings;
    AnimationSettings animationSettings;
    WeaponDropSettings dropSettings;
};
BOOST_DESCRIBE_STRUCT(WeaponCommonData, (), (pickableSettings, animationSettings, dropSettings))

}  // namespace Combat
