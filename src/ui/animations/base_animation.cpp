/*
 * Drives one tween at a time between the shown and hidden states. Show and Hide check the part's
 * switch, record the direction and call Run, which replaces the earlier tween and either jumps to
 * the end state or starts a new tween; both ways end in Completed, which orders the loop
 * animations and the caller's callback. That callback is kept in a member while the tween runs, so
 * whatever ends the tween early must clear it too.
 */
#include "ui/animations/base_animation.hpp"

#include "platform/object/game_object.hpp"
#include "ui/animations/base_loop_animation.hpp"

namespace UI {

void BaseAnimation::Awake() {
    loopAnimations.clear();
    for (BaseLoopAnimation* loop : gameObject()->GetComponents<BaseLoopAnimation>()) loopAnimations.emplace_back(loop);
    // Loops start out stopped when this animation controls them; a completed show starts them.
    StopLoopAnimations();
    if (setInBegin) SetInBegin();
}

void BaseAnimation::OnDestroy() { Stop(false); }

void BaseAnimation::TrySetInBegin() {
    if (setInBegin) SetInBegin();
}

void BaseAnimation::AddDelay(float addedDelay) {
    // Delays add up: 0.2 and then 0.3 make the show wait 0.5 longer. With useAsShow the hide reads
    // the same record and waits longer too.
    showUiAnimationInfo.SetDelay(showUiAnimationInfo.Delay() + addedDelay);
}

void BaseAnimation::KillActiveTween() {
    if (activeTween) {
        // The member is emptied before the kill, so code reached from Kill finds no running tween.
        Engine::TweenPtr old = std::move(activeTween);
        activeTween.reset();
        old->Kill(false);
    }
    completion = nullptr;
}

void BaseAnimation::Run(bool isImmediately, float additionalDelay, bool show, bool stoppedAtStart, Callback callback) {
    KillActiveTween();
    if (isImmediately) {
        if (show)
            SetShowImmediately();
        else
            SetHideImmediately();
        Completed(show, stoppedAtStart, callback);
        return;
    }
    Engine::TweenPtr tween = show ? CreateShowTween() : CreateHideTween();
    if (!tween) {
        // Nothing to move: the animation is at its end at once.
        Completed(show, stoppedAtStart, callback);
        return;
    }
    // The caller's callback waits here, not in the tween's callback, which
    // then holds two words and takes no memory of its own: a bar that shows
    // and hides with every hit allocates nothing.
    completion = std::move(callback);
    completionShows = show;
    completionStoppedAtStart = stoppedAtStart;
    Engine::Tween* raw = tween.get();
    tween->AppendOnComplete([this, raw] {
        // Only this tween's own entry is cleared, not one that has since replaced it.
        if (activeTween.get() == raw) activeTween.reset();
        // Taken first: the callback may start the next show or hide.
        Callback callback = std::move(completion);
        completion = nullptr;
        Completed(completionShows, completionStoppedAtStart, callback);
    });
    (show ? showUiAnimationInfo : HideInfo()).Setup(tween, gameObject(), additionalDelay);
    activeTween = std::move(tween);
}

void BaseAnimation::Completed(bool show, bool stoppedAtStart, const Callback& callback) {
    if (show) {
        // After a show the loops are started before the callback runs; after a hide the callback
        // runs before they are stopped.
        StartLoopAnimations();
        if (callback) callback();
        return;
    }
    if (callback) callback();
    if (!stoppedAtStart) StopLoopAnimations();
}

void BaseAnimation::Show(bool isImmediately, Callback callback, float additionalDelay, bool isForce) {
    if (!useShow) return;
    if (!isForce && isShow) {
        if (callback) callback();
        return;
    }
    if (setInBegin) SetInBegin();
    // Set at the start, so a second unforced Show during the tween calls back at once and leaves
    // the tween running.
    isShow = true;
    Run(isImmediately, additionalDelay, true, false, std::move(callback));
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
    Run(isImmediately, additionalDelay, false, stoppedAtStart, std::move(callback));
}

void BaseAnimation::Stop(bool isNeedComplete) {
    if (!activeTween || !activeTween->IsActive()) {
        activeTween.reset();
        completion = nullptr;
        return;
    }
    // The copy keeps the tween alive through Complete, whose callback may start another show or
    // hide; the comparison below then leaves that new tween and its callback alone.
    Engine::TweenPtr tween = activeTween;
    if (isNeedComplete) tween->Complete(true);
    tween->Kill(false);
    if (activeTween == tween) {
        activeTween.reset();
        completion = nullptr;  // killed without its callback
    }
}

void BaseAnimation::Complete(bool isWithCallback) {
    if (!activeTween || !activeTween->IsActive()) return;
    Engine::TweenPtr tween = activeTween;
    tween->Complete(isWithCallback);
    if (activeTween == tween && !tween->IsActive()) {
        activeTween.reset();
        completion = nullptr;  // completed without its callback
    }
}

void BaseAnimation::Play(bool isImmediately, Callback callback, Callback showedCallback) {
    // With useShow off, Show returns early and neither callback runs.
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
        // A loop that is already running is left alone rather than restarted.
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
