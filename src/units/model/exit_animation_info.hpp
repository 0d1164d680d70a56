#pragma once
// ExitAnimationInfo: how a unit leaves a one-clip state through its exit
// clip: the state played afterwards and the exit clip's normalized time at
// which the exit counts as done.
#include <boost/describe/class.hpp>

#include "units/model/animation_type.hpp"

namespace Units {

struct ExitAnimationInfo {
    AnimationType stateAfterExit = AnimationType::Default;
    float exitNormalizedTime = 0.9f;

    ExitAnimationInfo() = default;
    ExitAnimationInfo(AnimationType stateAfterExit, float exitNormalizedTime)
        : stateAfterExit(stateAfterExit), exitNormalizedTime(exitNormalizedTime) {}

    ExitAnimationInfo Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(ExitAnimationInfo, (), (stateAfterExit, exitNormalizedTime))

}  // namespace Units
