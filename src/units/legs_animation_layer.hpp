#pragma once
// LegsAnimationLayer: the second layer of a unit's animator, which shows
// only idle and walking; the unit fades its weight in while it moves, so
// the legs walk under an upper body that attacks, talks or heals.
#include "units/movement_animation_layer.hpp"

namespace Units {

class LegsAnimationLayer final : public MovementAnimationLayer {
public:
    using MovementAnimationLayer::MovementAnimationLayer;

    // Exits and enters the current state again, without an event (the legs
    // restart in step with the body).
    void ReEnterState();
};

}  // namespace Units
