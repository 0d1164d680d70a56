#pragma once
// ChangeAnimationStateInfo: an authored request to play an animation state
// or to leave it through its exit clip (the settings of AI and dialog
// states). ProcessChange, which only runtime code calls, is defined in the
// units runtime beside the animation component.
#include <boost/describe/class.hpp>

#include "units/model/animation_type.hpp"
#include "units/model/exit_animation_info.hpp"

namespace Units {

class AnimationUnitComponent;

struct ChangeAnimationStateInfo {
    AnimationType unitState = AnimationType::None;
    bool shouldExit = false;
    ExitAnimationInfo exitAnimationInfo;

    // A copy with its own copy of the exit settings.
    ChangeAnimationStateInfo Clone() const { return *this; }
    // Leaves unitState with its exit clip when shouldExit, else plays it;
    // nothing without a component.
    void ProcessChange(AnimationUnitComponent* animationUnitComponent) const;
};
BOOST_DESCRIBE_STRUCT(ChangeAnimationStateInfo, (), (unitState, shouldExit, exitAnimationInfo))

}  // namespace Units
