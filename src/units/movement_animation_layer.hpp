#pragma once
// MovementAnimationLayer: a layer that keeps an idle and a walking state,
// switches between them with the unit's movement, plays one-clip states on
// request and falls back to its default animation when they end. Made once
// per unit; on creation it enters its idle state.
//
// Default states: while blocked (SetDefaultStatesBlocked), changes to the
// idle state, the walking state or a state of the default animation type
// are refused, and the layer remembers that one was tried; when the block
// is lifted after such a try, the default animation plays (ignoring
// interruption).
//
// Movement: on a move, the idle state, or a current simple state that
// movement may end, gives way to walking; on a stop, walking gives way to
// idle; then the move reaches the current state when it follows moves.
//
// One-clip requests (SetSimpleAnimationState): Default (and the unnamed
// value 19) answers at once and plays the default animation. Another type
// makes its state (with the step callbacks registered for the type) and
// tries to change to it; a refused request, or a type without a state, is
// answered at once and the current state stays. An accepted request is
// answered only when its state completes by itself, after which the
// default animation plays ignoring interruption; a state replaced before
// it completes never answers.
//
// Reset (when the unit spawns): the block is lifted, the prepare-fight
// poses end (the entered idle or walking state plays its plain clip
// again), and a default entry tried while blocked is played.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "units/animation_layer.hpp"
#include "units/idle_animation_state.hpp"
#include "units/model/animation_step_callback.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/i_movement_handler_state.hpp"
#include "units/walking_animation_state.hpp"

namespace Units {

class MovementAnimationLayer : public AnimationLayer {
public:
    explicit MovementAnimationLayer(const AnimationStateData& stateData);

    bool TryChangeCurrentState(std::shared_ptr<AnimationState> newState, bool shouldIgnoreInterruption) override;
    // Virtual operation added after the base ones.
    virtual void HandleMove(bool isMoving, float distance);

    void SetSimpleAnimationState(AnimationType animationType, std::function<void()> onAnimationCompleted,
                                 bool shouldIgnoreInterruption);
    // The default type's state when it is not Default; else walking while
    // moving, idle otherwise.
    void PlayCurrentDefaultAnimation(bool shouldIgnoreInterruption);
    void SetDefaultStatesBlocked(bool value);
    bool IsDefaultStatesBlocked() const { return isDefaultStatesBlocked; }
    void ResetState();
    void SetDefaultAnimationType(AnimationType animationType) { defaultAnimationType = animationType; }
    AnimationType DefaultAnimationType() const { return defaultAnimationType; }
    void SetPrepareFightIdleAnimationState(bool value);
    bool IsPrepareFightIdleAnimationState() const { return isPrepareFightIdleAnimationState; }
    // Replaces the step callbacks of the type (given to its next states).
    void AddAnimationStepCallbacks(AnimationType animationType, std::vector<AnimationStepCallback> callbacks);
    void RemoveAnimationStepCallbacks(AnimationType animationType);

    bool IsMoving() const { return isMoving; }
    IdleAnimationState* IdleState() const { return idleState.get(); }
    WalkingAnimationState* WalkingState() const { return walkingState.get(); }

protected:
    std::shared_ptr<IdleAnimationState> idleState;
    std::shared_ptr<WalkingAnimationState> walkingState;
    bool isMoving = false;
    bool isPrepareFightIdleAnimationState = false;
    // The current state when it follows moves (held by currentAnimationState).
    IMovementHandlerState* movementHandlerState = nullptr;
    bool isDefaultStatesBlocked = false;
    bool wasTriedSetDefaultState = false;
    AnimationType defaultAnimationType = AnimationType::Default;
    std::map<AnimationType, std::vector<AnimationStepCallback>> animationStepCallbacksByAnimationType;

    // For callbacks given to states: empty when the layer is not owned by a
    // std::shared_ptr.
    template <class T = MovementAnimationLayer>
    static std::shared_ptr<T> Lock(const std::weak_ptr<AnimationLayer>& weak) {
        return std::static_pointer_cast<T>(weak.lock());
    }
};

}  // namespace Units
