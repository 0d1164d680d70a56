#pragma once
// WeaponCommonData: the settings that every weapon of one combat kind
// shares for one unit type, kept in the weapon store. This first form holds
// the attack animation speeds; the pick-up and drop settings come with the
// weapons.
#include <boost/describe/class.hpp>

#include "combat/model/animation_settings.hpp"

namespace Combat {

struct WeaponCommonData {
    AnimationSettings animationSettings;
};
BOOST_DESCRIBE_STRUCT(WeaponCommonData, (), (animationSettings))

}  // namespace Combat
