/*
 * Runs one state object of a unit's animation layer: it starts clips, polls their progress each
 * frame and reports how an exit ended. Callers register updaters, UpdateState walks them through
 * RunUpdater, and ended ones leave the list. Since a callback can exit or re-enter the state in
 * the middle of that walk, walking_, clearRequested_ and addedDuringWalk_ put off changes to the
 * list until the walk is over. A pending exit is answered once, by its clip's completion or by
 * ExitState.
 */
#include "units/animation_state.hpp"

#include <string>

#include "core/logging/custom_debug.hpp"
#include "units/model/animation_states_extensions.hpp"
#include "units/model/invoke_once.hpp"

namespace Units {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

AnimationState::AnimationState(const AnimationStateData& stateData)
    : animator(stateData.animator), layerIndex(stateData.layerIndex), statesInfo(stateData.statesInfo) {}

void AnimationState::EnterState() {
    IsEntered = true;
    ++entryGeneration_;
}

// The state already reads as exited and its updaters are dropped before the exit callback runs, so
// an updater added by that callback survives. After a completed exit the stored callback is empty,
// and the false answer reaches nobody.
void AnimationState::ExitState() {
    IsEntered = false;
    ++entryGeneration_;
    ClearUpdaters();
    InvokeExitWithExitClipCallback(false);
}

void AnimationState::ClearUpdaters() {
    // Updaters queued earlier in this walk go at once, while the main list must stay intact
    // because RunUpdater still holds a reference into it.
    addedDuringWalk_.clear();
    if (walking_)
        clearRequested_ = true;  // the walk drops them when it ends
    else
        animationClipUpdaters.clear();
}

void AnimationState::UpdateState(float /*deltaTime*/) {
    if (walking_ || animationClipUpdaters.empty()) return;
    auto keep = KeepAlive();
    walking_ = true;
    // Walking down from the end lets the loop erase as it goes: removing index 2 of 4 shifts only
    // index 3, which has already run.
    for (std::size_t i = animationClipUpdaters.size(); i-- > 0;) {
        if (clearRequested_) break;
        if (i >= animationClipUpdaters.size()) continue;
        RunUpdater(animationClipUpdaters[i]);
        if (clearRequested_) break;
        if (animationClipUpdaters[i].IsAnimationEnded)
            animationClipUpdaters.erase(animationClipUpdaters.begin() + static_cast<std::ptrdiff_t>(i));
    }
    walking_ = false;
    // The clear comes before the append, so updaters queued after an exit, for instance when the
    // same callback enters the state again, are kept.
    if (clearRequested_) {
        clearRequested_ = false;
        animationClipUpdaters.clear();
    }
    for (AnimationClipUpdater& added : addedDuringWalk_) animationClipUpdaters.push_back(std::move(added));
    addedDuringWalk_.clear();
}

// With an update callback, time stays 0 while another state plays, so a foreign clip cannot carry
// the updater to a positive end time.
void AnimationState::RunUpdater(AnimationClipUpdater& updater) {
    const Engine::Animator* a = animator.Get();
    float time = 0.0f;
    if (updater.onAnimationUpdated) {
        Engine::AnimatorStateInfo info = AnimationStatesExtensions::GetPlayingStateInfo(a, layerIndex);
        if (AnimationStatesExtensions::IsStateHash(info, updater.animationHash)) {
            time = info.normalizedTime;
            updater.onAnimationUpdated(time);
            // The callback has exited the state, so the completion must not fire for an updater
            // about to be dropped.
            if (clearRequested_) return;
        }
    } else {
        time = AnimationStatesExtensions::GetAnimationNormalizedTime(a, updater.animationHash, layerIndex);
    }
    if (updater.endNormalizedTime <= 0.0f || updater.IsAnimationEnded) return;

    bool left = false;
    // wasPlayed tells a state not reached yet from one already left: it is set once the state is
    // playing or next, and only a later update without the state counts as left. A layer lacking
    // the state completes at once, so nobody waits for a clip that cannot play.
    if (updater.completesWhenLeft) {
        if (!HasState(updater.animationHash))
            left = true;
        else if (AnimationStatesExtensions::IsPlayingOrNext(a, updater.animationHash, layerIndex))
            updater.wasPlayed = true;
        else if (updater.wasPlayed)
            left = true;
    }
    if (time < updater.endNormalizedTime && !left) return;
    updater.IsAnimationEnded = true;
    InvokeOnce(updater.onAnimationCompleted);
}

void AnimationState::ProcessExitWithExitClip(float /*exitNormalizedTime*/) { InvokeExitWithExitClipCallback(true); }

void AnimationState::PlayAnimation(int animationHash, const TransitionInfo& transitionInfo, float normalizedOffset) {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    if (transitionInfo.isImmediate) {
        a->Play(animationHash, layerIndex);
    } else if (transitionInfo.isNormalizedTime) {
        a->CrossFade(animationHash, transitionInfo.duration, layerIndex, normalizedOffset);
    } else {
        // The offset is normalized time: in seconds of the target's clip.
        float seconds = normalizedOffset * a->GetStateLength(animationHash, layerIndex);
        // For example, an offset of 0.25 into a state 2 seconds long becomes 0.5.
        a->CrossFadeInFixedTime(animationHash, transitionInfo.duration, layerIndex, seconds);
    }
}

void AnimationState::PlayAnimation(int animationHash, float transitionFixedDuration) {
    if (Engine::Animator* a = animator.Get())
        a->CrossFadeInFixedTime(animationHash, transitionFixedDuration, layerIndex, 0.0f);
}

void AnimationState::AddAnimationCallback(int animationHash, std::function<void(float)> onAnimationUpdated,
                                          std::function<void()> onAnimationEnded, float endNormalizedTime) {
    if (!onAnimationUpdated && !onAnimationEnded) return;
    AnimationClipUpdater updater;
    updater.animationHash = animationHash;
    updater.endNormalizedTime = endNormalizedTime;
    updater.onAnimationCompleted = std::move(onAnimationEnded);
    updater.onAnimationUpdated = std::move(onAnimationUpdated);
    (walking_ ? addedDuringWalk_ : animationClipUpdaters).push_back(std::move(updater));
}

void AnimationState::AddCompletionCallback(int animationHash, std::function<void()> onCompleted,
                                           float endNormalizedTime) {
    if (!onCompleted) return;
    AnimationClipUpdater updater;
    updater.animationHash = animationHash;
    updater.endNormalizedTime = endNormalizedTime;
    updater.onAnimationCompleted = std::move(onCompleted);
    updater.completesWhenLeft = true;
    (walking_ ? addedDuringWalk_ : animationClipUpdaters).push_back(std::move(updater));
}

void AnimationState::PlayExitAnimation(int animationHash, std::string_view stateName,
                                       const TransitionInfo& transitionInfo, float exitNormalizedTime) {
    if (!CheckHasState(animationHash, stateName)) {
        InvokeExitWithExitClipCallback(true);
        return;
    }
    PlayAnimation(animationHash, transitionInfo, 0.0f);
    if (exitNormalizedTime <= 0.0f) {
        InvokeExitWithExitClipCallback(true);
        return;
    }
    // Capturing this is enough: the state owns the updater that holds the lambda, and UpdateState
    // takes a strong reference while it runs.
    AddCompletionCallback(
        animationHash, [this] { InvokeExitWithExitClipCallback(true); }, exitNormalizedTime);
}

bool AnimationState::HasState(int animationHash) const {
    const Engine::Animator* a = animator.Get();
    return a != nullptr && a->HasState(layerIndex, animationHash);
}

bool AnimationState::CheckLayerHasState(const Engine::Animator* a, int layerIndex, int animationHash,
                                        std::string_view stateName) {
    if (a != nullptr && a->HasState(layerIndex, animationHash)) return true;
    const Engine::RuntimeAnimatorController* controller = a != nullptr ? a->runtimeAnimatorController() : nullptr;
    const Engine::AnimatorController* base = controller != nullptr ? controller->BaseController() : nullptr;
    std::string message;
    if (a == nullptr) {
        message = "no animator to play \"";
    } else {
        message = "animator controller \"";
        if (base != nullptr) message += base->name();
        message += "\" has no state \"";
    }
    message += stateName;
    message += "\" on layer ";
    message += std::to_string(layerIndex);
    CustomDebug::LogError(message);
    return false;
}

float AnimationState::GetAnimationNormalizedTime(int animationHash) const {
    return AnimationStatesExtensions::GetAnimationNormalizedTime(animator.Get(), animationHash, layerIndex);
}

bool AnimationState::IsAnimationCompleted(int animationHash, float exitTime) const {
    return exitTime <= GetAnimationNormalizedTime(animationHash);
}

void AnimationState::ExitStateWithExitClip(std::function<void(bool)> callback, float exitNormalizedTime) {
    auto keep = KeepAlive();
    // Stored before processing, because ProcessExitWithExitClip may answer through it in the same
    // call.
    onExitedWithExitClip = std::move(callback);
    ProcessExitWithExitClip(exitNormalizedTime);
}

void AnimationState::InvokeExitWithExitClipCallback(bool wasExitStateCompleted) {
    InvokeOnce(onExitedWithExitClip, wasExitStateCompleted);
}

}  // namespace Units
