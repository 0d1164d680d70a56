#pragma once
// AnimationSettings: the speed factors of a weapon's attack animations.
#include <boost/describe/class.hpp>

namespace Combat {

struct AnimationSettings {
    float animationSpeed = 1;
    float criticalAnimationSpeed = 1;
};
BOOST_DESCRIBE_STRUCT(AnimationSettings, (), (animationSpeed, criticalAnimationSpeed))

}  // namespace Combat
