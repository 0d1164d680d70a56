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
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "ui/animations/base_animation.hpp"

namespace UI {

namespace detail {
template <class P>
BaseAnimation* AnimationOf(const P& member) {
    if constexpr (std::is_pointer_v<P>)
        return member;
    else
        return member.Get();
}

// The member that carries the callback: the first whose time (read once per
// member, in order) is greater than the greatest before it. Without a floor,
// member 0 starts the race with its own time; with one, the race starts
// from the floor and member 0 carries when no time passes it. Returns the
// carrier and the greatest time.
template <class List, class TimeOf>
std::pair<std::size_t, float> Carrier(const List& list, TimeOf timeOf, std::optional<float> floor) {
    std::size_t carrier = 0;
    float greatest = floor.value_or(0.0f);
    std::size_t i = 0;
    for (const auto& m : list) {
        BaseAnimation* a = AnimationOf(m);
        float t = a != nullptr ? timeOf(*a) : 0.0f;
        if ((i == 0 && !floor) || t > greatest) {
            carrier = i;
            greatest = t;
        }
        ++i;
    }
    return {carrier, greatest};
}

// call(animation, carries) for every member that is there.
template <class List, class Call>
void ForEachMember(const List& list, std::size_t carrier, Call call) {
    std::size_t i = 0;
    for (const auto& m : list) {
        if (BaseAnimation* a = AnimationOf(m)) call(*a, i == carrier);
        ++i;
    }
}
}  // namespace detail

template <class List>
void Show(const List& list, bool isImmediately, std::function<void()> callback, float additionalDelay = 0) {
    if (std::size(list) == 0) {
        if (callback) callback();
        return;
    }
    auto [carrier, longest] = detail::Carrier(
        list, [](BaseAnimation& a) { return a.ShowTime(); }, std::nullopt);
    (void)longest;
    detail::ForEachMember(list, carrier, [&](BaseAnimation& a, bool carries) {
        a.Show(isImmediately, carries ? callback : nullptr, additionalDelay, true);
    });
}

template <class List>
float Hide(const List& list, bool isImmediately, std::function<void()> callback, float additionalDelay = 0) {
    if (std::size(list) == 0) {
        if (callback) callback();
        return 0;
    }
    std::pair<std::size_t, float> carrier{0, 0.0f};
    if (!isImmediately)
        carrier = detail::Carrier(
            list, [](BaseAnimation& a) { return a.HideTime(); }, 0.0f);
    detail::ForEachMember(list, carrier.first, [&](BaseAnimation& a, bool carries) {
        a.Hide(isImmediately, carries ? callback : nullptr, additionalDelay, true);
    });
    return carrier.second;
}

template <class List>
void Play(const List& list, std::function<void()> callback) {
    if (!callback) {
        detail::ForEachMember(list, 0, [](BaseAnimation& a, bool) { a.Play(false, nullptr, nullptr); });
        return;
    }
    if (std::size(list) == 0) {
        callback();
        return;
    }
    auto [carrier, longest] = detail::Carrier(
        list, [](BaseAnimation& a) { return a.ShowTime() + a.HideTime(); }, std::nullopt);
    (void)longest;
    detail::ForEachMember(
        list, carrier, [&](BaseAnimation& a, bool carries) { a.Play(false, carries ? callback : nullptr, nullptr); });
}

template <class List>
void Stop(const List& list, bool isNeedComplete) {
    for (const auto& m : list)
        if (BaseAnimation* a = detail::AnimationOf(m)) a->Stop(isNeedComplete);
}

}  // namespace UI
