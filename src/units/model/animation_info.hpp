#pragma once
// AnimationInfo: how a unit animates with the weapons of one combat type:
// the speed of taking the weapon, an override controller with the kind's
// own clips (or none: the clips stay as they are), and per attack type its
// speed factor and delay (AnimationAttackInfo).
#include <boost/describe/class.hpp>
#include <map>

#include "platform/animation/animator_override_controller.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"

namespace Units {

struct AnimationAttackInfo {
    float speedMultiplier = 1;
    float attackDelay = 0;  // seconds; above 0 the attack waits that long (unscaled time)
};
BOOST_DESCRIBE_STRUCT(AnimationAttackInfo, (), (speedMultiplier, attackDelay))

struct AnimationInfo {
    float takeWeaponSpeedMultiplier = 1;
    Engine::Ref<Engine::AnimatorOverrideController> additionalOverrideController;
    std::map<AnimationAttackType, AnimationAttackInfo> attackInfos;
};
BOOST_DESCRIBE_STRUCT(AnimationInfo, (), (takeWeaponSpeedMultiplier, additionalOverrideController, attackInfos))

}  // namespace Units
