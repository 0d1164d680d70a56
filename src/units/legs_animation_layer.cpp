/*
 * Restarts the legs' current state in place, stopping if its exit has already changed the layer's
 * state.
 */
#include "units/legs_animation_layer.hpp"

namespace Units {

void LegsAnimationLayer::ReEnterState() {
    std::shared_ptr<AnimationState> state = currentAnimationState;
    if (!state) return;
    if (state->IsEntered) state->ExitState();
    if (currentAnimationState != state) return;
    state->EnterState();
}

}  // namespace Units
