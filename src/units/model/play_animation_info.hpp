#pragma once
// PlayAnimationInfo: an animation a unit plays for an interaction, with an
// optional second one after a delay (DelayedAnimationInfo).
#include <boost/describe/class.hpp>

#include "units/model/animation_type.hpp"

namespace Core {

struct DelayedAnimationInfo {
    Units::AnimationType animationType = Units::AnimationType::None;
    float delay = 0;  // seconds
};
BOOST_DESCRIBE_STRUCT(DelayedAnimationInfo, (), (animationType, delay))

struct PlayAnimationInfo {
    Units::AnimationType animationType = Units::AnimationType::None;
    DelayedAnimationInfo delayedAnimationInfo;
};
BOOST_DESCRIBE_STRUCT(PlayAnimationInfo, (), (animationType, delayedAnimationInfo))

}  // namespace Core
