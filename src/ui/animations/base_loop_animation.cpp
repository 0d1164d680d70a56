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
    if (!shouldUseCachedTween) {
        if (currentTween) currentTween->Kill();
        currentTween.reset();
    } else if (currentTween && currentTween->IsActive()) {
        PrepareCachedTween(currentTween);
        restarted = true;
    }
    if (!restarted) {
        currentTween = CreateOneCycleTween();
        if (currentTween) {
            animationInfo.Setup(currentTween, gameObject());
            currentTween->OnComplete([this] { OnCycleEnd(); });
            if (shouldUseCachedTween) currentTween->SetAutoKill(false);
        }
    }
    OnStarted.Raise();
}

void BaseLoopAnimation::OnCycleEnd() {
    isAnimationStopped = true;
    if (shouldLoopAnimation) StartAnimation();
    OnEnded.Raise();
}

void BaseLoopAnimation::StopAnimation(bool shouldComplete) {
    if (isAnimationStopped) return;
    if (currentTween && currentTween->IsActive()) {
        if (shouldComplete) currentTween->Complete();
        if (currentTween) currentTween->Kill();
    }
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
