/*
 * Plays a state's single clip on entry, with a transition looked up by animation type or the
 * default cross-fade.
 */
#include "units/one_clip_animation_state.hpp"

namespace Units {

Units::TransitionInfo OneClipAnimationState::TransitionInfo() const {
    auto it = statesInfo.defaultTransitions.find(AnimationType());
    if (it != statesInfo.defaultTransitions.end()) return it->second;
    return Units::TransitionInfo{false, false, DEFAULT_TRANSITION_DURATION};
}

void OneClipAnimationState::EnterState() {
    // Held until the method returns, so the state outlives the calls below even if one of them
    // releases it.
    auto keep = KeepAlive();
    SimpleAnimationState::EnterState();
    PlayAnimation(AnimationHash(), TransitionInfo(), 0.0f);
    TryAddAnimationCompletedCallback(AnimationHash());
    TryAddAnimationStepsCallbacks(AnimationHash());
}

}  // namespace Units
