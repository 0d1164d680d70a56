#pragma once
// AnimationStateData: what a layer hands to every state it creates: the
// animator, the layer's index and a copy of the states settings.
#include "platform/animation/animator.hpp"
#include "platform/object/object.hpp"
#include "units/model/animations_states_info.hpp"

namespace Units {

struct AnimationStateData {
    Engine::Ref<Engine::Animator> animator;
    int layerIndex = 0;
    AnimationsStatesInfo statesInfo;
};

}  // namespace Units
