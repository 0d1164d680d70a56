/*
 * Chains two clips on entry, the end of the first starting the second, and plays a third as the
 * exit clip.
 */
#include "units/sit_laying_animation_state.hpp"

#include "units/model/animator_state_names.hpp"

namespace Units {
namespace {
constexpr int kSitDownLayingHash = AnimatorStateNames::Hash(AnimatorStateNames::SitDownLaying);
constexpr int kLayingHash = AnimatorStateNames::Hash(AnimatorStateNames::Laying);
constexpr int kStandUpLayingHash = AnimatorStateNames::Hash(AnimatorStateNames::StandUpLaying);
}  // namespace

void SitLayingAnimationState::EnterState() {
    SimpleAnimationState::EnterState();
    const SitLayingStateInfo& info = statesInfo.sitLayingStateInfo;
    PlayAnimation(kSitDownLayingHash, info.sitToLayingTransitionInfo, 0.0f);
    // The per-frame callback is left null because just the end of the sitting clip matters. The
    // end callback reads statesInfo through this, since the local reference info is out of scope
    // by the time it runs.
    AddAnimationCallback(
        kSitDownLayingHash, nullptr,
        [this] { PlayAnimation(kLayingHash, statesInfo.sitLayingStateInfo.startLayingTransitionInfo, 0.0f); },
        AnimationClipUpdater::NORMALIZED_TIME_FOR_COMPLETE_ANIMATION);
}

void SitLayingAnimationState::ProcessExitWithExitClip(float exitNormalizedTime) {
    PlayExitAnimation(kStandUpLayingHash, AnimatorStateNames::StandUpLaying,
                      statesInfo.sitLayingStateInfo.standUpTransitionInfo, exitNormalizedTime);
}

}  // namespace Units
