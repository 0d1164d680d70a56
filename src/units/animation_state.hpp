#pragma once
// AnimationState: the base of the state objects a unit's animation layer
// holds, one current per layer. A state knows which animator states (by
// name hash) it plays on its layer, with which transition, when it counts
// as finished, and how it leaves through an exit clip.
//
// Clip updaters (animation_clip_updater.hpp) run in UpdateState from the
// last to the first; an updater that has ended is removed. Their callbacks
// may change the unit's state: an exit during the walk drops the updaters
// not yet run, and updaters added during the walk run from the next frame.
//
// Ownership: layers own their states through std::shared_ptr. A state
// keeps itself alive while its own calls run, so a callback may drop the
// layer's last reference to it.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animator.hpp"
#include "platform/object/object.hpp"
#include "units/animation_clip_updater.hpp"
#include "units/model/animation_state_data.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/animations_states_info.hpp"
#include "units/model/transition_info.hpp"

namespace Units {

class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    explicit AnimationState(const AnimationStateData& stateData);
    virtual ~AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The type the state reports to listeners.
    virtual Units::AnimationType AnimationType() const = 0;
    // True makes the unit fade its legs layer out while the state is current.
    virtual bool ShouldBlockLegsLayer() const { return false; }
    // False makes the layer refuse a change that does not ignore interruption.
    virtual bool CanBeInterrupted() const { return true; }
    virtual void EnterState();
    // Clears IsEntered, drops the clip updaters and answers a pending exit
    // with exit clip as not completed.
    virtual void ExitState();
    virtual void UpdateState(float deltaTime);
    // Leaves through the state's exit clip; the base has none and reports
    // the exit as completed at once.
    virtual void ProcessExitWithExitClip(float exitNormalizedTime);

    // Plays a state of this layer: at once when isImmediate (a current
    // state goes on), else by a cross-fade normalized to the target's length
    // or in seconds; the offset is normalized time in both.
    void PlayAnimation(int animationHash, const TransitionInfo& transitionInfo, float normalizedOffset = 0.0f);
    // A cross-fade in seconds from offset 0.
    void PlayAnimation(int animationHash, float transitionFixedDuration);
    // Adds a clip updater; nothing when both callbacks are absent.
    void AddAnimationCallback(int animationHash, std::function<void(float)> onAnimationUpdated,
                              std::function<void()> onAnimationEnded, float endNormalizedTime);
    float GetAnimationNormalizedTime(int animationHash) const;
    bool IsAnimationCompleted(int animationHash, float exitTime) const;
    // The callback gets true when the exit clip ran to its end time (or
    // there is none), false when the state was exited first.
    void ExitStateWithExitClip(std::function<void(bool)> callback, float exitNormalizedTime);
    // Takes the stored exit callback, clears it and calls it: at most once.
    void InvokeExitWithExitClipCallback(bool wasExitStateCompleted);

    bool IsEntered = false;

    // Whether the animator's layer has the state; logs one error naming the
    // controller and the state when it does not.
    static bool CheckLayerHasState(const Engine::Animator* animator, int layerIndex, int animationHash,
                                   std::string_view stateName);

protected:
    // A completion updater on a state of this layer: it completes at
    // `endNormalizedTime`, when the animator left the state after it played,
    // or at its first update when the layer lacks the state.
    void AddCompletionCallback(int animationHash, std::function<void()> onCompleted, float endNormalizedTime);
    // Leaves through an exit clip: plays it and reports the exit as
    // completed when its normalized time reaches `exitNormalizedTime`, when
    // the animator left it after it played, or at once when that time is 0
    // or below or the layer lacks the state (logged).
    void PlayExitAnimation(int animationHash, std::string_view stateName, const TransitionInfo& transitionInfo,
                           float exitNormalizedTime);
    // CheckLayerHasState on this state's layer.
    bool CheckHasState(int animationHash, std::string_view stateName) const {
        return CheckLayerHasState(animator.Get(), layerIndex, animationHash, stateName);
    }
    bool HasState(int animationHash) const;
    // A strong reference to this state while one of its calls runs (empty
    // when the state is not owned by a shared_ptr).
    std::shared_ptr<AnimationState> KeepAlive() { return weak_from_this().lock(); }
    // KeepAlive for an override of UpdateState that calls no callback
    // itself: only the clip updaters of the base update can call out.
    std::shared_ptr<AnimationState> KeepAliveForUpdate() {
        return animationClipUpdaters.empty() ? nullptr : KeepAlive();
    }
    // Grows at every entry and exit, so a walk of callbacks can tell that
    // one of them changed the state.
    int EntryGeneration() const { return entryGeneration_; }

    Engine::Ref<Engine::Animator> animator;
    int layerIndex = 0;
    std::function<void(bool)> onExitedWithExitClip;
    AnimationsStatesInfo statesInfo;
    std::vector<AnimationClipUpdater> animationClipUpdaters;

private:
    void RunUpdater(AnimationClipUpdater& updater);
    void ClearUpdaters();

    std::vector<AnimationClipUpdater> addedDuringWalk_;
    bool walking_ = false;
    bool clearRequested_ = false;
    int entryGeneration_ = 0;
};

}  // namespace Units
