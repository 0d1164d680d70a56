#include "ui/animations/base_animation.hpp"

#include "platform/object/game_object.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

void BaseAnimation::Awake() {
    loopAnimations.clear();
    for (BaseLoopAnimation* loop : gameObject()->GetComponents<BaseLoopAnimation>()) loopAnimations.emplace_back(loop);
    StopLoopAnimations();
    if (setInBegin) SetInBegin();
}

void BaseAnimation::OnDestroy() { Stop(false); }

void BaseAnimation::TrySetInBegin() {
    if (setInBegin) SetInBegin();
}

void BaseAnimation::AddDelay(float addedDelay) {
    showUiAnimationInfo.SetDelay(showUiAnimationInfo.Delay() + addedDelay);
}

void BaseAnimation::KillActiveTween() {
    if (activeTween) {
        Engine::TweenPtr old = std::move(activeTween);
        activeTween.reset();
        old->Kill(false);
    }
}

void BaseAnimation::Run(bool isImmediately, float additionalDelay, bool show, Callback completion) {
    KillActiveTween();
    if (isImmediately) {
        if (show)
            SetShowImmediately();
        else
            SetHideImmediately();
        completion();
        return;
    }
    Engine::TweenPtr tween = show ? CreateShowTween() : CreateHideTween();
    if (!tween) {
        // Nothing to move: the animation is at its end at once.
        completion();
        return;
    }
    Engine::Tween* raw = tween.get();
    tween->AppendOnComplete([this, raw] {
        if (activeTween.get() == raw) activeTween.reset();
    });
    tween->AppendOnComplete(std::move(completion));
    (show ? showUiAnimationInfo : HideInfo()).Setup(tween, gameObject(), additionalDelay);
    activeTween = std::move(tween);
}

void BaseAnimation::Show(bool isImmediately, Callback callback, float additionalDelay, bool isForce) {
    if (!useShow) return;
    if (!isForce && isShow) {
        if (callback) callback();
        return;
    }
    if (setInBegin) SetInBegin();
    isShow = true;
    Run(isImmediately, additionalDelay, true, [this, callback = std::move(callback)] {
        StartLoopAnimations();
        if (callback) callback();
    });
}

void BaseAnimation::Hide(bool isImmediately, Callback callback, float additionalDelay, bool isForce) {
    if (!useHide) return;
    if (!isForce && !isShow) {
        if (callback) callback();
        return;
    }
    isShow = false;
    const bool stoppedAtStart = shouldStopLoopAnimationsOnStartHide;
    if (stoppedAtStart) StopLoopAnimations();
    Run(isImmediately, additionalDelay, false, [this, stoppedAtStart, callback = std::move(callback)] {
        if (callback) callback();
        if (!stoppedAtStart) StopLoopAnimations();
    });
}

void BaseAnimation::Stop(bool isNeedComplete) {
    if (!activeTween || !activeTween->IsActive()) {
        activeTween.reset();
        return;
    }
    Engine::TweenPtr tween = activeTween;
    if (isNeedComplete) tween->Complete(true);
    tween->Kill(false);
    if (activeTween == tween) activeTween.reset();
}

void BaseAnimation::Complete(bool isWithCallback) {
    if (!activeTween || !activeTween->IsActive()) return;
    Engine::TweenPtr tween = activeTween;
    tween->Complete(isWithCallback);
    if (activeTween == tween && !tween->IsActive()) activeTween.reset();
}

void BaseAnimation::Play(bool isImmediately, Callback callback, Callback showedCallback) {
    Show(
        isImmediately,
        [this, isImmediately, callback = std::move(callback), showedCallback = std::move(showedCallback)] {
            if (showedCallback) showedCallback();
            if (useHide)
                Hide(isImmediately, callback, 0, true);
            else if (callback)
                callback();
        },
        0, true);
}

void BaseAnimation::StartLoopAnimations() {
    if (!shouldControlLoopAnimations) return;
    for (auto& ref : loopAnimations) {
        BaseLoopAnimation* loop = ref.Get();
        if (loop != nullptr && loop->CanStartByOtherAnimation() && loop->enabled() && loop->IsAnimationStopped())
            loop->StartAnimation();
    }
}

void BaseAnimation::StopLoopAnimations() {
    if (!shouldControlLoopAnimations) return;
    for (auto& ref : loopAnimations)
        if (BaseLoopAnimation* loop = ref.Get()) loop->StopAnimation(false);
}

}  // namespace UI
