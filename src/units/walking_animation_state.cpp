/*
 * Chooses between two walk animations by a pose flag and plays the chosen one on entry or when the
 * flag is set during the state.
 */
#include "units/walking_animation_state.hpp"

#include "units/model/animation_states_extensions.hpp"
#include "units/model/animator_state_names.hpp"

namespace Units {
namespace {
constexpr int kWalkingHash = AnimatorStateNames::Hash(AnimatorStateNames::Walking);
constexpr int kPrepareFightWalkingHash = AnimatorStateNames::Hash(AnimatorStateNames::PrepareFightWalking);
}  // namespace

WalkingAnimationState::WalkingAnimationState(const AnimationStateData& stateData)
    : AnimationState(stateData), walkingAnimationStateInfo(stateData.statesInfo.walkingStateInfo) {}

int WalkingAnimationState::CurrentWalkHash() const {
    return isPrepareFightIdleAnimationState ? kPrepareFightWalkingHash : kWalkingHash;
}

void WalkingAnimationState::EnterState() {
    AnimationState::EnterState();
    float offset = 0.0f;
    if (walkingAnimationStateInfo.shouldUseNormalizedOffset) {
        if (const Engine::Animator* a = animator.Get()) {
            Engine::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(layerIndex);
            // Either walk counts, so a change of pose between two entries keeps the phase too. At
            // normalizedTime 2.3 with a duration of 0.1 the offset is 2.4; from any other state it
            // stays 0.
            if (current.shortNameHash == kWalkingHash || current.shortNameHash == kPrepareFightWalkingHash)
                offset = current.normalizedTime + walkingAnimationStateInfo.playWalkingTransitionInfo.duration;
        }
    }
    PlayAnimation(CurrentWalkHash(), walkingAnimationStateInfo.playWalkingTransitionInfo, offset);
}

void WalkingAnimationState::SetPrepareFightIdleAnimationState(bool value) {
    isPrepareFightIdleAnimationState = value;
    // Before entry only the flag is kept, and EnterState reads it later. Once entered, each call
    // plays from offset 0, even if the value is unchanged.
    if (IsEntered) PlayAnimation(CurrentWalkHash(), walkingAnimationStateInfo.playWalkingTransitionInfo, 0.0f);
}

}  // namespace Units
