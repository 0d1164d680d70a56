#pragma once
// WalkingAnimationState: the moving state of a movement layer, made once
// per layer and entered many times. It plays "Walking", or
// "PrepareFightWalking" in the prepare-fight pose. With
// shouldUseNormalizedOffset, entering it while the layer's current state
// (not the next one) is a walk continues at that walk's normalized time
// plus the transition's duration, so the step phase is kept.
#include "units/animation_state.hpp"

namespace Units {

class WalkingAnimationState final : public AnimationState {
public:
    explicit WalkingAnimationState(const AnimationStateData& stateData);

    Units::AnimationType AnimationType() const override { return Units::AnimationType::Default; }
    void EnterState() override;

    void SetPrepareFightIdleAnimationState(bool value);

private:
    int CurrentWalkHash() const;

    WalkingStateInfo walkingAnimationStateInfo;
    bool isPrepareFightIdleAnimationState = false;
};

}  // namespace Units
