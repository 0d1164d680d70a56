#pragma once
// OneClipAnimationState: a simple state that plays one animator state.
// Entry: play it with the entry transition (offset 0), add the completion
// updater when the state completes by itself, add the step callbacks. The
// entry transition is the defaultTransitions entry of the state's type,
// else a cross-fade of 0.25 s in fixed time. A one-clip state object lives
// for one request: it is not entered again after it exits.
#include "units/simple_animation_state.hpp"

namespace Units {

class OneClipAnimationState : public SimpleAnimationState {
public:
    static constexpr float DEFAULT_TRANSITION_DURATION = 0.25f;

    using SimpleAnimationState::SimpleAnimationState;

    virtual int AnimationHash() const = 0;
    virtual Units::TransitionInfo TransitionInfo() const;

    void EnterState() override;
};

}  // namespace Units
