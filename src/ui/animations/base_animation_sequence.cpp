/*
 * Walks the groups by index through callbacks rather than a loop: PlaySequence starts group 0,
 * PlayGroup waits out the delay or finishes the pass, and StartGroup calls the members, whose
 * hooks lead back to PlayGroup with the next index. These steps carry the run number they began
 * with and give up once run_ has moved on, which is how a replay or destruction silences work
 * still pending.
 */
#include "ui/animations/base_animation_sequence.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"

namespace UI {

void BaseAnimationSequence::TrySetText(const std::string& info) {
    if (auto* label = text.Get()) label->SetText(info);
}

void BaseAnimationSequence::OnDestroy() {
    ++run_;
    if (delayTween_) delayTween_->Kill();
}

void BaseAnimationSequence::PlaySequence(std::function<void()> callback, bool isImmediately) {
    // Above zero while a PlaySequence call is on the stack; the loop restart in PlayGroup reads
    // it.
    ++playDepth_;
    if (shouldSetInBegin) {
        // Only Show and Play members are prepared, and TrySetInBegin does nothing unless the
        // animation's own setInBegin is on.
        for (auto& group : animationSequence)
            for (auto& entry : group.animations)
                if (entry.invokeMethodType == InvokeMethodType::Show ||
                    entry.invokeMethodType == InvokeMethodType::Play)
                    if (auto* a = entry.animation.Get()) a->TrySetInBegin();
    }
    currentGroupIndex = 0;
    // A new run: the earlier run's chain stops advancing.
    const std::uint64_t run = ++run_;
    if (delayTween_) delayTween_->Kill();
    std::vector<Engine::Ref<BaseAnimation>> earlier;
    // The list is emptied before the members are stopped, and run_ has already moved, so their
    // completion hooks return without starting the old run's next group.
    earlier.swap(currentPlayingAnimations);
    for (auto& a : earlier)
        if (a) a->Stop(true);
    PlayGroup(0, callback, isImmediately, run);
    --playDepth_;
}

void BaseAnimationSequence::PlayGroup(int index, const std::function<void()>& callback, bool isImmediately,
                                      std::uint64_t run) {
    if (run != run_) return;
    currentGroupIndex = index;
    // An index past the last group ends the pass: with 2 groups, index 2 falls through to the
    // callback.
    if (index >= 0 && index < static_cast<int>(animationSequence.size())) {
        float delay = animationSequence[static_cast<std::size_t>(index)].delay;
        if (delay > 0) {
            delayTween_ = Engine::Tweens::DelayedCall(
                delay, [this, index, callback, isImmediately, run] { StartGroup(index, callback, isImmediately, run); },
                true);
            delayTween_->SetLink(gameObject());
        } else {
            StartGroup(index, callback, isImmediately, run);
        }
        return;
    }
    if (callback) callback();
    // The callback may itself have called PlaySequence; the changed run_ then keeps this pass from
    // looping over the new one. An immediate pass does not loop.
    if (run != run_ || !isLoop || isImmediately) return;
    if (playDepth_ > 0) {
        // The whole pass finished inside PlaySequence: go on next frame.
        delayTween_ = Engine::Tweens::DelayedCall(0, [this, run] {
            if (run == run_) PlaySequence(nullptr, false);
        });
        delayTween_->SetLink(gameObject());
    } else {
        PlaySequence(nullptr, false);
    }
}

void BaseAnimationSequence::StartGroup(int index, const std::function<void()>& callback, bool isImmediately,
                                       std::uint64_t run) {
    if (run != run_) return;
    const AnimationsGroup& group = animationSequence[static_cast<std::size_t>(index)];
    if (group.animations.empty()) {
        PlayGroup(index + 1, callback, isImmediately, run);
        return;
    }
    // Every member is listed before any is called: a member that completes
    // inside its call (immediate, or already in its state) must not let the
    // next group start before the others have been called.
    std::vector<AnimationInfo> entries;
    for (const AnimationInfo& entry : group.animations) {
        if (entry.invokeMethodType == InvokeMethodType::None || !entry.animation) continue;
        entries.push_back(entry);
        currentPlayingAnimations.push_back(entry.animation);
    }
    for (const AnimationInfo& entry : entries) {
        BaseAnimation* animation = entry.animation.Get();
        if (animation == nullptr) continue;
        Engine::Ref<BaseAnimation> ref(animation);
        // Members may outlive the sequence: the hook checks it still exists.
        Engine::Ref<BaseAnimationSequence> self(this);
        auto hook = [this, self, ref, index, callback, isImmediately, run] {
            if (!self || run != run_) return;
            auto it = std::find(currentPlayingAnimations.begin(), currentPlayingAnimations.end(), ref);
            if (it == currentPlayingAnimations.end()) return;
            currentPlayingAnimations.erase(it);
            // With three members, the first two callbacks leave 2 and then 1 in the list; the
            // third empties it and starts the next group.
            if (currentPlayingAnimations.empty()) PlayGroup(index + 1, callback, isImmediately, run);
        };
        switch (entry.invokeMethodType) {
            case InvokeMethodType::Play:
                animation->Play(isImmediately, hook, nullptr);
                break;
            case InvokeMethodType::Show:
                animation->Show(isImmediately, hook, 0, true);
                break;
            case InvokeMethodType::Hide:
                animation->Hide(isImmediately, hook, 0, true);
                break;
            case InvokeMethodType::None:
                break;
        }
        // A member that called back inside its call may have led to a new run, so the rest of this
        // group is not called.
        if (run != run_) return;
    }
}

}  // namespace UI
