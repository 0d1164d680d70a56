/*
 * Decides which animation state a unit's layer plays. Movement, one-clip requests and the return
 * to the default animation all pass through TryChangeCurrentState, which applies the block on
 * default states, lets the base layer accept or refuse, and then refreshes the pointer that
 * HandleMove forwards to. Completion callbacks lead back to PlayCurrentDefaultAnimation, so a
 * finished clip is followed by the default one.
 */
#include "units/movement_animation_layer.hpp"

#include "units/simple_animation_states_helper.hpp"

namespace Units {
namespace {

constexpr int kUnnamedDefaultType = 19;

}  // namespace

MovementAnimationLayer::MovementAnimationLayer(const AnimationStateData& stateData)
    : AnimationLayer(stateData),
      idleState(std::make_shared<IdleAnimationState>(stateData)),
      walkingState(std::make_shared<WalkingAnimationState>(stateData)) {
    // Virtual calls do not reach a subclass during construction, and the qualified name makes that
    // plain. The block flag is still false here, so it cannot refuse the first entry.
    MovementAnimationLayer::TryChangeCurrentState(idleState, true);
}

bool MovementAnimationLayer::TryChangeCurrentState(std::shared_ptr<AnimationState> newState,
                                                   bool shouldIgnoreInterruption) {
    if (!newState) return false;
    // The third test also refuses a one-clip request whose type equals the current default type,
    // not just the two stored states.
    if (isDefaultStatesBlocked &&
        (newState == idleState || newState == walkingState || newState->AnimationType() == defaultAnimationType)) {
        wasTriedSetDefaultState = true;
        return false;
    }
    if (!AnimationLayer::TryChangeCurrentState(std::move(newState), shouldIgnoreInterruption)) return false;
    // An accepted change forgets an earlier refused try. Example: blocked, idle is refused (true),
    // then a clip is accepted (false); when that clip ends, its return to the default is refused
    // and sets the flag again.
    wasTriedSetDefaultState = false;
    // Read from the current state because newState was moved from. The cast gives null for a state
    // that does not follow moves, and the raw pointer must be renewed with every change or it
    // would outlive its state.
    movementHandlerState = dynamic_cast<IMovementHandlerState*>(currentAnimationState.get());
    return true;
}

void MovementAnimationLayer::HandleMove(bool moving, float distance) {
    if (moving) {
        if (currentAnimationState == idleState ||
            (currentOneClipAnimationState && currentOneClipAnimationState->CanBeInterruptedByMovement()))
            TryChangeCurrentState(walkingState, false);
    } else if (currentAnimationState == walkingState) {
        TryChangeCurrentState(idleState, false);
    }
    if (movementHandlerState != nullptr) {
        // The handler may cause a state change that releases the state whose method is running;
        // this reference keeps it alive until the call returns.
        std::shared_ptr<AnimationState> keep = currentAnimationState;
        movementHandlerState->HandleMove(moving, distance);
    }
    // Stored last, so a default animation chosen during the calls above still goes by the previous
    // value.
    isMoving = moving;
}

void MovementAnimationLayer::PlayCurrentDefaultAnimation(bool shouldIgnoreInterruption) {
    // When this state completes, its callback comes back here, so a default clip is started again
    // each time it ends.
    if (defaultAnimationType != AnimationType::Default) {
        SetSimpleAnimationState(defaultAnimationType, nullptr, shouldIgnoreInterruption);
        return;
    }
    if (isMoving)
        TryChangeCurrentState(walkingState, shouldIgnoreInterruption);
    else
        TryChangeCurrentState(idleState, shouldIgnoreInterruption);
}

void MovementAnimationLayer::SetSimpleAnimationState(AnimationType animationType,
                                                     std::function<void()> onAnimationCompleted,
                                                     bool shouldIgnoreInterruption) {
    if (animationType == AnimationType::Default || static_cast<int>(animationType) == kUnnamedDefaultType) {
        if (onAnimationCompleted) onAnimationCompleted();
        PlayCurrentDefaultAnimation(shouldIgnoreInterruption);
        return;
    }
    // The layer owns the state and the state owns this callback, so a strong pointer would form a
    // cycle. If the layer is gone at completion, only the caller's callback runs.
    std::weak_ptr<AnimationLayer> weak = weak_from_this();
    std::shared_ptr<SimpleAnimationState> state =
        SimpleAnimationStatesHelper::CreateAnimationState(animationType, stateData, [weak, onAnimationCompleted] {
            if (onAnimationCompleted) onAnimationCompleted();
            if (std::shared_ptr<MovementAnimationLayer> layer = Lock(weak)) layer->PlayCurrentDefaultAnimation(true);
        });
    if (state) {
        // Set before the change so that the steps are in place when the state is entered.
        auto steps = animationStepCallbacksByAnimationType.find(animationType);
        if (steps != animationStepCallbacksByAnimationType.end()) state->SetAnimationStepsCallbacks(steps->second);
        if (TryChangeCurrentState(state, shouldIgnoreInterruption)) return;
    }
    // Reached when no state was made or the change was refused. The lambda captured a copy, so the
    // callback is still usable here.
    if (onAnimationCompleted) onAnimationCompleted();
}

void MovementAnimationLayer::SetDefaultStatesBlocked(bool value) {
    bool wasBlocked = isDefaultStatesBlocked;
    isDefaultStatesBlocked = value;
    // Acts only on the step from blocked to unblocked; repeated calls with the same value play
    // nothing.
    if (wasBlocked && !value && wasTriedSetDefaultState) PlayCurrentDefaultAnimation(true);
}

void MovementAnimationLayer::ResetState() {
    bool wasBlocked = isDefaultStatesBlocked;
    isDefaultStatesBlocked = false;
    isPrepareFightIdleAnimationState = false;
    // Written straight to both states, before the default plays, so that it starts from the plain
    // clip.
    idleState->SetPrepareFightIdleAnimationState(false);
    walkingState->SetPrepareFightIdleAnimationState(false);
    if (wasBlocked && wasTriedSetDefaultState) PlayCurrentDefaultAnimation(true);
}

void MovementAnimationLayer::SetPrepareFightIdleAnimationState(bool value) {
    if (value == isPrepareFightIdleAnimationState) return;
    isPrepareFightIdleAnimationState = value;
    walkingState->SetPrepareFightIdleAnimationState(value);
    idleState->SetPrepareFightIdleAnimationState(value);
}

void MovementAnimationLayer::AddAnimationStepCallbacks(AnimationType animationType,
                                                       std::vector<AnimationStepCallback> callbacks) {
    animationStepCallbacksByAnimationType[animationType] = std::move(callbacks);
}

void MovementAnimationLayer::RemoveAnimationStepCallbacks(AnimationType animationType) {
    animationStepCallbacksByAnimationType.erase(animationType);
}

}  // namespace Units
