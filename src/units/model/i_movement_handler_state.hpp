#pragma once
// IMovementHandlerState: a state that follows the unit's moves; the
// movement layer passes every move to its current state when it has this.
namespace Units {

class IMovementHandlerState {
public:
    virtual ~IMovementHandlerState() = default;
    // `distance`: how far the unit moved in the current step.
    virtual void HandleMove(bool isMoving, float distance) = 0;
};

}  // namespace Units
