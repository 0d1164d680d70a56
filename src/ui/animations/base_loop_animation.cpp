/*
 * Runs a loop through tween completion: a start builds or replays currentTween, its end arrives in
 * OnCycleEnd, and while looping that calls StartAnimation again. isAnimationStopped makes the base
 * start and stop return early when there is nothing to change. continuingLoop_ is true only around
 * the restart inside OnCycleEnd and tells StartAnimation that the finished tween may be replayed.
 */
#include "ui/animations/base_loop_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace UI {

void BaseLoopAnimation::Start() {
    if (!beginOnStart) return;
    if (startDelay <= 0) {
        StartAnimation();
        return;
    }
    startDelayTween = Engine::Tweens::DelayedCall(
        startDelay, [this] { StartAnimation(); }, true);
    startDelayTween->SetLink(gameObject());
}

void BaseLoopAnimation::StartAnimation() {
    if (!isAnimationStopped) return;
    isAnimationStopped = false;
    bool restarted = false;
    // The kept cycle plays again: the cached one, or in a loop the one
    // that just ended.
    if ((shouldUseCachedTween || continuingLoop_) && currentTween && currentTween->IsActive()) {
        PrepareCachedTween(currentTween);
        restarted = true;
    } else if (!shouldUseCachedTween) {
        if (currentTween) currentTween->Kill();
        currentTween.reset();
    }
    if (!restarted) {
        currentTween = CreateOneCycleTween();
        if (currentTween) {
            animationInfo.Setup(currentTween, gameObject());
            currentTween->OnComplete([this] { OnCycleEnd(); });
            // With auto-kill left on, the finished tween would no longer be active and the check
            // above could not replay it.
            if (shouldUseCachedTween || shouldLoopAnimation) currentTween->SetAutoKill(false);
        }
    }
    OnStarted.Raise();
}

void BaseLoopAnimation::OnCycleEnd() {
    // Must come before the restart, which returns at once while the animation counts as running.
    // In a loop the next cycle's OnStarted is raised before this cycle's OnEnded.
    isAnimationStopped = true;
    if (shouldLoopAnimation) {
        continuingLoop_ = true;
        StartAnimation();
        continuingLoop_ = false;
    } else if (!shouldUseCachedTween && currentTween && !currentTween->AutoKill()) {
        // Kept for a loop that was switched off meanwhile: it ends as a
        // cycle of its own would.
        currentTween->Kill();
    }
    OnEnded.Raise();
}

void BaseLoopAnimation::StopAnimation(bool shouldComplete) {
    if (isAnimationStopped) return;
    if (currentTween && currentTween->IsActive()) {
        if (shouldComplete) currentTween->Complete();
        if (currentTween) currentTween->Kill();
    }
    // Set last, because completing a looping cycle can pass through OnCycleEnd and start another,
    // which clears the flag; the kill above ends that one too.
    isAnimationStopped = true;
}

void BaseLoopAnimation::PrepareCachedTween(const Engine::TweenPtr& tween) { tween->Restart(true); }

void BaseLoopAnimation::OnDestroy() {
    if (currentTween) currentTween->Kill();
    if (startDelayTween) startDelayTween->Kill();
}

Engine::TweenPtr BaseLoopAnimation::ProgressTween(std::function<void(float)> apply) const {
    auto tween = Engine::TweenTo<float>([] { return 0.0f; }, [apply = std::move(apply)](const float& p) { apply(p); },
                                        1.0f, Duration());
    tween->ChangeStartValue(0.0f);
    return tween;
}

}  // namespace UI
