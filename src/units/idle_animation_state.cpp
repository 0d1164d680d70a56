/*
 * Chooses and plays the idle animation of a layer. The constructor asks once which optional states
 * the layer has; after that EnterState starts an idle, UpdateState moves between the plain and the
 * extended one, and a pose change replays at once if the state is entered.
 */
#include "units/idle_animation_state.hpp"

#include "units/model/animator_state_names.hpp"

namespace Units {
namespace {
constexpr int kIdleHash = AnimatorStateNames::Hash(AnimatorStateNames::Idle);
constexpr int kIdleExtendedHash = AnimatorStateNames::Hash(AnimatorStateNames::IdleExtended);
constexpr int kPrepareFightIdleHash = AnimatorStateNames::Hash(AnimatorStateNames::PrepareFightIdle);
}  // namespace

IdleAnimationState::IdleAnimationState(const AnimationStateData& stateData)
    : AnimationState(stateData), idleAnimationStateInfo(stateData.statesInfo.idleStateInfo) {
    hasPrepareFightIdleAnimationState = HasState(kPrepareFightIdleHash);
    hasExtendedIdleAnimationState = HasState(kIdleExtendedHash);
}

void IdleAnimationState::EnterState() {
    AnimationState::EnterState();
    PlayCurrentIdleAnimation();
    isExtendedPlaying = false;
}

void IdleAnimationState::PlayCurrentIdleAnimation() {
    // A layer without the prepare-fight state falls back to the plain idle, even in the pose.
    int hash =
        isPrepareFightIdleAnimationState && hasPrepareFightIdleAnimationState ? kPrepareFightIdleHash : kIdleHash;
    PlayAnimation(hash, idleAnimationStateInfo.playIdleTransitionInfo, 0.0f);
}

void IdleAnimationState::UpdateState(float deltaTime) {
    auto keep = KeepAliveForUpdate();
    AnimationState::UpdateState(deltaTime);
    if (isPrepareFightIdleAnimationState || !hasExtendedIdleAnimationState) return;
    if (!isExtendedPlaying) {
        // Normalized time grows by 1 per loop: with a count of 3, 2.9 still waits and 3.0 starts
        // the extended idle.
        if (GetAnimationNormalizedTime(kIdleHash) >= static_cast<float>(idleAnimationStateInfo.idlesCountForExtended)) {
            PlayAnimation(kIdleExtendedHash, idleAnimationStateInfo.playIdleTransitionInfo, 0.0f);
            isExtendedPlaying = true;
        }
    } else if (IsAnimationCompleted(kIdleExtendedHash, AnimationClipUpdater::NORMALIZED_TIME_FOR_COMPLETE_ANIMATION)) {
        PlayAnimation(kIdleHash, idleAnimationStateInfo.playIdleTransitionInfo, 0.0f);
        isExtendedPlaying = false;
    }
}

void IdleAnimationState::ResetExtendedPlaying() {
    if (!isExtendedPlaying) return;
    // Outside the state only the flag is cleared, as the next EnterState plays an idle anyway.
    if (IsEntered) PlayCurrentIdleAnimation();
    isExtendedPlaying = false;
}

void IdleAnimationState::SetPrepareFightIdleAnimationState(bool value) {
    // Stored even when the state is not entered, so the next EnterState picks the right idle.
    isPrepareFightIdleAnimationState = value;
    if (IsEntered) PlayCurrentIdleAnimation();
}

}  // namespace Units
