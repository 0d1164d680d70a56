#pragma once
// SimpleAnimationStatesHelper: makes the simple state of an AnimationType
// (the one-clip states, the stun flight, the laying and the dash). A type
// without a row (None, Default, Attacking, ChangingWeapon or an unnamed
// value) logs "Can't find animation state for {0}" and gives none. So does
// a type whose entry state the animator's layer lacks (one error naming
// the controller and the state): the layer then answers the request at
// once, as for a type without a row, instead of keeping a state that could
// never complete.
#include <functional>
#include <memory>

#include "units/model/animation_state_data.hpp"
#include "units/model/animation_type.hpp"
#include "units/simple_animation_state.hpp"

namespace Units {

class SimpleAnimationStatesHelper {
public:
    static std::shared_ptr<SimpleAnimationState> CreateAnimationState(AnimationType animationType,
                                                                      const AnimationStateData& stateData,
                                                                      std::function<void()> onAnimationCompleted);
};

}  // namespace Units
