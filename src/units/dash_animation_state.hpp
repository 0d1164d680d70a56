#pragma once
// DashAnimationState: a small machine inside one layer state. It enters
// with "DashEnter"; at normalized time 0.9 of it the dash idles
// ("DashIdle"); moving switches to "DashMove" (in Enter only after a step of
// more than DISTANCE_FOR_FORCE_MOVE_STATE), stopping back to "DashIdle";
// the exit plays "DashExit" and completes at the exit's normalized time.
// It can be neither interrupted nor left by movement and never completes
// by itself; it blocks the legs layer.
#include "units/model/i_movement_handler_state.hpp"
#include "units/simple_animation_state.hpp"

namespace Units {

class DashAnimationState final : public SimpleAnimationState, public IMovementHandlerState {
public:
    enum class DashingStates : int { None = 0, Enter = 1, Idle = 2, Move = 3, Exit = 4 };
    static constexpr float DISTANCE_FOR_FORCE_MOVE_STATE = 0.1f;

    using SimpleAnimationState::SimpleAnimationState;

    Units::AnimationType AnimationType() const override { return Units::AnimationType::DashEnterExit; }
    bool ShouldBlockLegsLayer() const override { return true; }
    bool CanBeInterrupted() const override { return false; }
    void EnterState() override;
    void UpdateState(float deltaTime) override;
    void ProcessExitWithExitClip(float exitNormalizedTime) override;
    bool CanBeInterruptedByMovement() const override { return false; }
    bool ShouldInvokeAnimationCompletedOnEnd() const override { return false; }

    void HandleMove(bool isMoving, float moveMagnitude) override;

    DashingStates dashingState() const { return dashingState_; }

private:
    void GoTo(DashingStates state);

    DashingStates dashingState_ = DashingStates::None;
};

}  // namespace Units
