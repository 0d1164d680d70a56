#pragma once
// SitLayingAnimationState: sits down ("SitDownLaying"), then lies
// ("Laying") once the sitting clip reached normalized time 0.9; leaves
// through "StandUpLaying". Starting to move ends it (the stand-up clip is
// then skipped). An exit before the sitting clip reached 0.9 stands up at
// once, and the pending switch to lying does not fire, because the sitting
// clip no longer reads as the playing state.
#include "units/simple_animation_state.hpp"

namespace Units {

class SitLayingAnimationState final : public SimpleAnimationState {
public:
    using SimpleAnimationState::SimpleAnimationState;

    Units::AnimationType AnimationType() const override { return Units::AnimationType::SitLayingEnterExit; }
    void EnterState() override;
    void ProcessExitWithExitClip(float exitNormalizedTime) override;
    bool CanBeInterruptedByMovement() const override { return true; }
    bool ShouldInvokeAnimationCompletedOnEnd() const override { return false; }
};

}  // namespace Units
