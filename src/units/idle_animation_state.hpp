#pragma once
// IdleAnimationState: the standing state of a movement layer, made once per
// layer and entered many times. It plays "Idle", or "PrepareFightIdle" in
// the prepare-fight pose when the layer has that state. Out of the pose,
// on a layer with "IdleExtended", the idle turns into the extended idle
// after idlesCountForExtended loops of "Idle", and back to "Idle" at
// normalized time 0.9 of the extended one (the loop count starts again).
//
// A switch of the pose while the extended idle plays shows the pose's idle,
// yet the state still counts as extended: when the pose ends, "Idle" plays
// and the extended idle does not start again until the state is entered
// anew or ResetExtendedPlaying runs.
#include "units/animation_state.hpp"

namespace Units {

class IdleAnimationState final : public AnimationState {
public:
    explicit IdleAnimationState(const AnimationStateData& stateData);

    Units::AnimationType AnimationType() const override { return Units::AnimationType::Default; }
    void EnterState() override;
    void UpdateState(float deltaTime) override;

    void PlayCurrentIdleAnimation();
    // Leaves the extended idle, when it plays (the total layer calls it on
    // every weapon change).
    void ResetExtendedPlaying();
    void SetPrepareFightIdleAnimationState(bool value);

    bool IsExtendedPlaying() const { return isExtendedPlaying; }

private:
    bool hasPrepareFightIdleAnimationState = false;
    bool hasExtendedIdleAnimationState = false;
    bool isExtendedPlaying = false;
    bool isPrepareFightIdleAnimationState = false;
    IdleStateInfo idleAnimationStateInfo;
};

}  // namespace Units
