#pragma once
// The list operations over show and hide animations of any kind. One member,
// the carrier, gets the callback; it is chosen by time so that the callback
// runs when the last animation ends:
//
// - Show: the first member whose ShowTime is greater than that of every
//   member before it (member 0 when all are equal). Every member shows
//   forced; an empty list runs the callback at once.
// - Hide: the first member whose HideTime is greater than the greatest one
//   before it, starting from 0 (member 0 when every HideTime is 0); the
//   result is that greatest time. With isImmediately the carrier is member
//   0 and the result 0. An empty list runs the callback and returns 0.
// - Play: with a callback, the first member with the greatest ShowTime +
//   HideTime; without one every member plays without callbacks.
// - Stop: Stop(isNeedComplete) on every member.
//
// A carrier whose part is switched off never runs the callback: callers
// that need it pass only members that can run. Random delays are drawn
// anew by every time read. Members are pointers or Refs; empty ones are
// skipped (and count as time 0).
#include <functional>
#include <type_traits>

#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

namespace detail {
template <class P>
BaseAnimation* AnimationOf(const P& member) {
    if constexpr (std::is_pointer_v<P>) return member;
    else return member.Get();
}
}  // namespace detail

template <class List>
void Show(const List& list, bool isImmediately, std::function<void()> callback, float additionalDelay = 0) {
    if (std::size(list) == 0) {
        if (callback) callback();
        return;
    }
    std::size_t carrier = 0;
    float best = 0;
    std::size_t i = 0;
    for (const auto& m : list) {
        BaseAnimation* a = detail::AnimationOf(m);
        float t = a != nullptr ? a->ShowTime() : 0.0f;
        if (i == 0 || t > best) {
            carrier = i;
            best = t;
        }
        ++i;
    }
    i = 0;
    for (const auto& m : list) {
        if (BaseAnimation* a = detail::AnimationOf(m))
            a->Show(isImmediately, i == carrier ? callback : nullptr, additionalDelay, true);
        ++i;
    }
}

template <class List>
float Hide(const List& list, bool isImmediately, std::function<void()> callback, float additionalDelay = 0) {
    if (std::size(list) == 0) {
        if (callback) callback();
        return 0;
    }
    std::size_t carrier = 0;
    float greatest = 0;
    if (!isImmediately) {
        std::size_t i = 0;
        for (const auto& m : list) {
            BaseAnimation* a = detail::AnimationOf(m);
            float t = a != nullptr ? a->HideTime() : 0.0f;
            if (t > greatest) {
                greatest = t;
                carrier = i;
            }
            ++i;
        }
    }
    std::size_t i = 0;
    for (const auto& m : list) {
        if (BaseAnimation* a = detail::AnimationOf(m))
            a->Hide(isImmediately, i == carrier ? callback : nullptr, additionalDelay, true);
        ++i;
    }
    return greatest;
}

template <class List>
void Play(const List& list, std::function<void()> callback) {
    if (!callback) {
        for (const auto& m : list)
            if (BaseAnimation* a = detail::AnimationOf(m)) a->Play(false, nullptr, nullptr);
        return;
    }
    if (std::size(list) == 0) {
        callback();
        return;
    }
    std::size_t carrier = 0;
    float best = 0;
    std::size_t i = 0;
    for (const auto& m : list) {
        BaseAnimation* a = detail::AnimationOf(m);
        float t = a != nullptr ? a->ShowTime() + a->HideTime() : 0.0f;
        if (i == 0 || t > best) {
            best = t;
            carrier = i;
        }
        ++i;
    }
    i = 0;
    for (const auto& m : list) {
        if (BaseAnimation* a = detail::AnimationOf(m)) a->Play(false, i == carrier ? callback : nullptr, nullptr);
        ++i;
    }
}

template <class List>
void Stop(const List& list, bool isNeedComplete) {
    for (const auto& m : list)
        if (BaseAnimation* a = detail::AnimationOf(m)) a->Stop(isNeedComplete);
}

}  // namespace UI
