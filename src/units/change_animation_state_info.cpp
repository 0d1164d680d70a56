/*
 * Turns one configured change into a call on the animation component: the state is left through
 * its exit clip or played, and null is ignored.
 */
#include "units/model/change_animation_state_info.hpp"

#include "units/animation_unit_component.hpp"

namespace Units {

void ChangeAnimationStateInfo::ProcessChange(AnimationUnitComponent* animationUnitComponent) const {
    if (animationUnitComponent == nullptr) return;
    if (shouldExit)
        animationUnitComponent->ExitAnimationStateWithExitClip(unitState, nullptr, &exitAnimationInfo);
    else
        animationUnitComponent->PlayAnimation(unitState, nullptr, false);
}

}  // namespace Units
