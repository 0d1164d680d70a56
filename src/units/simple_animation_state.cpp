/*
 * Runs the timed callbacks of a playing clip: one for its completion and a list of steps inside
 * each loop. TryAddAnimationStepsCallbacks arms the list and registers an updater, OnStepsUpdated
 * splits the reported time into a loop number and a fraction, and FirePendingSteps calls the
 * entries that are due. The list has to be set before the updater is registered, because an empty
 * list registers none. A step callback may exit or re-enter the state, so firing stops as soon as
 * that is seen.
 */
#include "units/simple_animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "units/model/invoke_once.hpp"

namespace Units {

SimpleAnimationState::SimpleAnimationState(const AnimationStateData& stateData,
                                           std::function<void()> onAnimationCompleted)
    : AnimationState(stateData), onAnimationCompleted(std::move(onAnimationCompleted)) {}

void SimpleAnimationState::ExitState() {
    AnimationState::ExitState();
    onAnimationCompleted = nullptr;
}

void SimpleAnimationState::SetAnimationStepsCallbacks(std::vector<AnimationStepCallback> list) {
    // Builds a new shared list instead of editing the old one, so pendingList_ and the indices
    // into it stay valid until the next refill picks the new list up.
    animationStepsCallbacks = std::make_shared<const std::vector<AnimationStepCallback>>(std::move(list));
}

void SimpleAnimationState::TryAddAnimationCompletedCallback(int animationHash) {
    if (!ShouldInvokeAnimationCompletedOnEnd()) return;
    AddCompletionCallback(
        animationHash, [this] { InvokeAnimationCompleted(); },
        AnimationClipUpdater::NORMALIZED_TIME_FOR_COMPLETE_ANIMATION);
}

void SimpleAnimationState::InvokeAnimationCompleted() { InvokeOnce(onAnimationCompleted); }

void SimpleAnimationState::TryAddAnimationStepsCallbacks(int animationHash) {
    if (!animationStepsCallbacks || animationStepsCallbacks->empty()) return;
    pendingSteps_.reserve(animationStepsCallbacks->size());
    RefillSteps();
    stepsCycle_ = 0;
    stepsObserved_ = false;
    AddAnimationCallback(
        animationHash, [this](float t) { OnStepsUpdated(t); }, nullptr, -1.0f);
}

void SimpleAnimationState::RefillSteps() {
    pendingList_ = animationStepsCallbacks;
    pendingSteps_.clear();
    if (!pendingList_) return;
    for (std::size_t i = 0; i < pendingList_->size(); ++i) pendingSteps_.push_back(static_cast<int>(i));
}

bool SimpleAnimationState::FirePendingSteps(float withinLoop) {
    int generation = EntryGeneration();
    // Walks backwards so that erasing an entry leaves the lower indices in place. Entries due in
    // the same frame therefore fire from the end of the list to its start.
    for (std::size_t i = pendingSteps_.size(); i-- > 0;) {
        if (i >= pendingSteps_.size()) continue;
        const AnimationStepCallback& step = (*pendingList_)[static_cast<std::size_t>(pendingSteps_[i])];
        // At 1 or more the time test is off, so even an entry timed past the end of the loop fires
        // when the loop closes.
        if (withinLoop < 1.0f && step.invokeNormalizedTime > withinLoop) continue;
        auto list = pendingList_;  // the entry stays alive while it runs, whatever it replaces
        // Removed before the call, so a step cannot fire twice if its callback leads back here.
        pendingSteps_.erase(pendingSteps_.begin() + static_cast<std::ptrdiff_t>(i));
        if (step.callback) step.callback();
        // A re-entered state is entered again, so the flag alone would miss it; the generation
        // number tells the two entries apart.
        if (!IsEntered || EntryGeneration() != generation) return false;
    }
    return true;
}

void SimpleAnimationState::OnStepsUpdated(float normalizedTime) {
    // Runs inside UpdateState, which keeps the state alive.
    if (!std::isfinite(normalizedTime) || !pendingList_) return;
    // Converting a float beyond the int range is undefined, so huge times are capped first.
    float clamped = std::min(normalizedTime, static_cast<float>(std::numeric_limits<int>::max() / 2));
    int cycle = static_cast<int>(clamped);
    if (!stepsObserved_) {
        // The first reading: no loop was watched to its end yet.
        stepsObserved_ = true;
        // A first reading of 2.3 adopts loop 2 and fires nothing for loops 0 and 1; the steps up
        // to 0.3 then fire below.
        if (cycle != stepsCycle_) RefillSteps();
        stepsCycle_ = cycle;
    } else if (cycle > stepsCycle_) {
        // The loop just finished keeps its steps; loops skipped whole in one
        // frame are not replayed.
        if (!FirePendingSteps(1.0f)) return;
        // With steps at 0.2 and 0.9 and readings 0.5 then 1.3, the first reading fires 0.2. The
        // second fires the leftover 0.9, refills here, and fires 0.2 again for the new loop.
        RefillSteps();
        stepsCycle_ = cycle;
    } else if (cycle < stepsCycle_) {
        RefillSteps();
        stepsCycle_ = cycle;
    }
    FirePendingSteps(clamped - static_cast<float>(cycle));
}

}  // namespace Units
