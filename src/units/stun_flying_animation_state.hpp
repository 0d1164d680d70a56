#pragma once
// StunFlyingAnimationState: the flight of a stunned unit. It enters with the
// stun's flying transition, cannot be interrupted or left by movement and
// blocks the legs layer, so it lasts until the stun ends through the exit:
// "StunFlyingExit" with the stand-up transition, completed at the exit's
// normalized time.
#include "units/one_clip_animation_state.hpp"

namespace Units {

class StunFlyingAnimationState final : public OneClipAnimationState {
public:
    using OneClipAnimationState::OneClipAnimationState;

    Units::AnimationType AnimationType() const override { return Units::AnimationType::StunFlyingEnterExit; }
    bool ShouldBlockLegsLayer() const override { return true; }
    bool CanBeInterrupted() const override { return false; }
    void ProcessExitWithExitClip(float exitNormalizedTime) override;
    bool CanBeInterruptedByMovement() const override { return false; }
    bool ShouldInvokeAnimationCompletedOnEnd() const override { return false; }
    int AnimationHash() const override;
    Units::TransitionInfo TransitionInfo() const override {
        return statesInfo.stunFlyingStateInfo.enterFlyingTransitionInfo;
    }
};

}  // namespace Units
