/*
 * Supplies the stun flight's state hash and plays its exit clip.
 */
#include "units/stun_flying_animation_state.hpp"

#include "units/model/animator_state_names.hpp"

namespace Units {
namespace {
// Both hashes are compile-time constants, so AnimationHash computes nothing when it is called.
constexpr int kStunFlyingHash = AnimatorStateNames::Hash(AnimatorStateNames::StunFlying);
constexpr int kStunFlyingExitHash = AnimatorStateNames::Hash(AnimatorStateNames::StunFlyingExit);
}  // namespace

int StunFlyingAnimationState::AnimationHash() const { return kStunFlyingHash; }

// The hash and the name passed on must denote the same state.
void StunFlyingAnimationState::ProcessExitWithExitClip(float exitNormalizedTime) {
    PlayExitAnimation(kStunFlyingExitHash, AnimatorStateNames::StunFlyingExit,
                      statesInfo.stunFlyingStateInfo.standUpTransitionInfo, exitNormalizedTime);
}

}  // namespace Units
