#pragma once
// SimpleAnimationState: a state that a layer plays on request and drops
// when it exits (the one-clip states and the multi-clip dash and laying
// states). It may complete by itself, at normalized time 0.9 of its clip,
// with the completion callback given at creation, and it may call step
// callbacks at points of each loop of its clip.
//
// Step callbacks fire once in every loop, at their time within the loop.
// When one frame crosses into a later loop, the entries of the loop just
// finished that are still pending fire first, then the list is refilled for
// the new loop (loops that one frame skips whole are not replayed). A
// clip that starts over (a new instance at a lower loop count) refills the
// list without firing. After ExitState the state forgets its completion
// callback, so a late updater can never complete it.
#include <functional>
#include <memory>
#include <vector>

#include "units/animation_state.hpp"
#include "units/model/animation_step_callback.hpp"

namespace Units {

class SimpleAnimationState : public AnimationState {
public:
    SimpleAnimationState(const AnimationStateData& stateData, std::function<void()> onAnimationCompleted);

    // Whether starting to move ends the state.
    virtual bool CanBeInterruptedByMovement() const = 0;
    // Whether the state completes by itself at normalized time 0.9.
    virtual bool ShouldInvokeAnimationCompletedOnEnd() const = 0;

    void ExitState() override;

    // Replaces the step callbacks (the layer sets them before the entry).
    void SetAnimationStepsCallbacks(std::vector<AnimationStepCallback> list);

protected:
    // The completion updater on the state's clip, when the state completes
    // by itself.
    void TryAddAnimationCompletedCallback(int animationHash);
    // The updater that calls the step callbacks, when there are any.
    void TryAddAnimationStepsCallbacks(int animationHash);

    std::function<void()> onAnimationCompleted;
    std::shared_ptr<const std::vector<AnimationStepCallback>> animationStepsCallbacks;

private:
    void InvokeAnimationCompleted();
    void RefillSteps();
    void OnStepsUpdated(float normalizedTime);
    // Fires the pending steps up to `withinLoop` (all of them when it is 1
    // or more); false when a callback changed the state.
    bool FirePendingSteps(float withinLoop);

    std::shared_ptr<const std::vector<AnimationStepCallback>> pendingList_;
    std::vector<int> pendingSteps_;  // indices into pendingList_
    int stepsCycle_ = 0;
    bool stepsObserved_ = false;
};

}  // namespace Units
