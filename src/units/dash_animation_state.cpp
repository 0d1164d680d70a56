/*
 * Runs the dash's clips as a small state machine inside one animation state. EnterState starts it,
 * UpdateState moves it from the enter clip to idle, and HandleMove switches between idle and
 * moving. GoTo records each of these changes and starts its clip, while the exit has its own path.
 */
#include "units/dash_animation_state.hpp"

#include "units/model/animator_state_names.hpp"

namespace Units {
namespace {
constexpr int kDashEnterHash = AnimatorStateNames::Hash(AnimatorStateNames::DashEnter);
constexpr int kDashIdleHash = AnimatorStateNames::Hash(AnimatorStateNames::DashIdle);
constexpr int kDashMoveHash = AnimatorStateNames::Hash(AnimatorStateNames::DashMove);
constexpr int kDashExitHash = AnimatorStateNames::Hash(AnimatorStateNames::DashExit);
}  // namespace

void DashAnimationState::EnterState() {
    SimpleAnimationState::EnterState();
    GoTo(DashingStates::Enter);
}

void DashAnimationState::GoTo(DashingStates state) {
    dashingState_ = state;
    const DashStateInfo& info = statesInfo.dashStateInfo;
    switch (state) {
        case DashingStates::Enter:
            PlayAnimation(kDashEnterHash, info.transitionToEnter, 0.0f);
            break;
        case DashingStates::Idle:
            PlayAnimation(kDashIdleHash, info.transitionToIdle, 0.0f);
            break;
        case DashingStates::Move:
            PlayAnimation(kDashMoveHash, info.transitionToMove, 0.0f);
            break;
        // Neither starts a clip here: the exit clip needs the exit's normalized time, which only
        // ProcessExitWithExitClip receives.
        case DashingStates::None:
        case DashingStates::Exit:
            break;
    }
}

void DashAnimationState::UpdateState(float deltaTime) {
    // Held until the method returns, because dashingState_ is still read after the base update.
    auto keep = KeepAliveForUpdate();
    SimpleAnimationState::UpdateState(deltaTime);
    if (dashingState_ == DashingStates::Enter &&
        IsAnimationCompleted(kDashEnterHash, AnimationClipUpdater::NORMALIZED_TIME_FOR_COMPLETE_ANIMATION))
        GoTo(DashingStates::Idle);
}

// While entering, a step of 0.05 changes nothing, but 0.2 exceeds the limit of 0.1 and cuts to the
// move clip. Repeated calls while already moving do not restart that clip, and after the exit has
// begun neither branch applies.
void DashAnimationState::HandleMove(bool isMoving, float moveMagnitude) {
    if (isMoving) {
        if (dashingState_ == DashingStates::Idle ||
            (dashingState_ == DashingStates::Enter && moveMagnitude > DISTANCE_FOR_FORCE_MOVE_STATE))
            GoTo(DashingStates::Move);
    } else if (dashingState_ == DashingStates::Move) {
        GoTo(DashingStates::Idle);
    }
}

void DashAnimationState::ProcessExitWithExitClip(float exitNormalizedTime) {
    dashingState_ = DashingStates::Exit;
    PlayExitAnimation(kDashExitHash, AnimatorStateNames::DashExit, statesInfo.dashStateInfo.transitionToExit,
                      exitNormalizedTime);
}

}  // namespace Units
