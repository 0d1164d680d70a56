#pragma once
// AnimationLayer: drives one layer of a unit's animator through exactly one
// current animation state, and decides which request may replace it.
//
// A change (TryChangeCurrentState) is refused for the state already
// current, and, unless interruption is ignored, while the current state
// cannot be interrupted. Otherwise the current state, when entered, exits;
// the new one becomes current, enters, and OnStateChanged is raised with
// it. When the exit of the old state leads, through its callbacks, to
// another change, that later change stands and this one is refused.
//
// Weight (EnableLayer): 1 or 0, at once for a duration of 0 or less, else
// faded from the present weight over `duration` seconds by a tween bound to
// the animator's object; a new request stops a running fade and starts its
// own from the weight reached, so the latest request sets the final
// weight. The layer keeps its fade and plays it again for the next request
// of the same duration, so a unit that starts and stops makes no new one.
//
// Ownership: the unit's animation component holds its layers through
// std::shared_ptr, and the layers hold their states so. Callbacks that a
// layer gives its states hold it weakly: a state outliving its layer calls
// into nothing.
#include <memory>

#include "platform/animation/animator.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/value_tween.hpp"
#include "units/animation_state.hpp"
#include "units/model/animation_state_data.hpp"
#include "units/simple_animation_state.hpp"

namespace Units {

class AnimationLayer : public std::enable_shared_from_this<AnimationLayer> {
public:
    explicit AnimationLayer(const AnimationStateData& stateData);
    virtual ~AnimationLayer();
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    Engine::Event<std::shared_ptr<AnimationState>> OnStateChanged;

    // Virtual operations, in slot order.
    // Updates the current state, if any.
    virtual void UpdateLayer(float deltaTime);
    virtual bool TryChangeCurrentState(std::shared_ptr<AnimationState> newState, bool shouldIgnoreInterruption);

    void EnableLayer(bool isEnabled, float duration);

    AnimationState* CurrentAnimationState() const { return currentAnimationState.get(); }
    bool IsEnabled() const { return isEnabled; }
    int LayerIndex() const { return layerIndex; }

protected:
    int layerIndex = 0;
    Engine::Ref<Engine::Animator> animator;
    std::shared_ptr<AnimationState> currentAnimationState;
    // The current state when it is a simple state, else none.
    std::shared_ptr<SimpleAnimationState> currentOneClipAnimationState;
    AnimationStateData stateData;
    bool isEnabled = false;

private:
    // The weight's tween, kept and played again by the next change of the
    // same duration.
    Engine::ValueTweenPtr<float> weightTween_;
};

}  // namespace Units
