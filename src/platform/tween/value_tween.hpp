#pragma once
// ValueTween<T>: tweens a value through a getter and a setter, from the
// value the getter gives when the tween starts (after its delay) to an end
// value. T is float, glm::vec2/3/4 or Color (anything with + - and * float).
//
// ChangeStartValue / ChangeValues fix the start instead of reading it;
// ChangeEndValue retargets a running tween without restarting it: the next
// update goes on from the same elapsed time towards the new end (with
// snapStartValue the start becomes the current value first).
//
// SetInverted plays the tween inverted: from its end value to its start
// value (the getter's value at the start, or the one given) over its full
// duration, the ease applied as for a forward run. It is read when the
// tween starts (after its delay); StartValue and EndValue then give the
// values as played.
//
// With SetShortestAngles the values are Euler angles in degrees: at the
// start the end is moved by whole turns so that every axis turns by at
// most 180 degrees (the shortest way); without it the angles tween as
// given, so a tween may spin past 360 degrees.
#include <memory>
#include <type_traits>
#include <utility>

// Private: the engine's side of a value tween, which ValueTween derives from.
#include "platform/tween/detail/value_tween_core.hpp"

namespace Engine {

template <class T>
class ValueTween final : public TweenDetail::ValueTweenCore<T> {
    using Core = TweenDetail::ValueTweenCore<T>;

public:
    using typename Core::Getter;
    using typename Core::Setter;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Core(std::move(getter), std::move(setter), endValue, duration) {}
    // Tweens through `set`, a function object called with the value (not a
    // Setter, though it is held in one): a running tween's frames call it
    // in place.
    template <class Set>
    ValueTween(Getter getter, Set set, T endValue, float duration, std::in_place_type_t<Set> type)
        : Core(std::move(getter), std::move(set), endValue, duration, type) {}

    ValueTween& ChangeEndValue(T endValue, bool snapStartValue = false) {
        this->end_ = endValue;
        if (snapStartValue && this->getter_) {
            this->start_ = this->getter_();
            this->hasStart_ = true;
        }
        this->ValuesChanged();
        return *this;
    }
    ValueTween& ChangeStartValue(T startValue) {
        this->start_ = startValue;
        this->hasStart_ = true;
        this->ValuesChanged();
        return *this;
    }
    ValueTween& ChangeValues(T startValue, T endValue) {
        this->start_ = startValue;
        this->end_ = endValue;
        this->hasStart_ = true;
        this->ValuesChanged();
        return *this;
    }
    ValueTween& SetInverted(bool inverted = true) {
        this->inverted_ = inverted;
        return *this;
    }
    bool IsInverted() const { return this->inverted_; }
    ValueTween& SetShortestAngles(bool shortest) {
        this->shortestAngles_ = shortest;
        return *this;
    }

    const T& StartValue() const { return this->start_; }
    const T& EndValue() const { return this->end_; }
};

template <class T>
using ValueTweenPtr = std::shared_ptr<ValueTween<T>>;

// A running value tween of the value behind getter and setter.
template <class T>
ValueTweenPtr<T> TweenTo(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T endValue,
                         float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
    Tweens::Add(tween);
    return tween;
}

// A setter of T values that is a function object of its own type (a
// lambda, a function pointer), not a std::function.
template <class Set, class T>
concept InPlaceSetter = !std::is_same_v<Set, typename ValueTween<T>::Setter> && std::is_invocable_v<Set&, const T&> &&
                        std::is_copy_constructible_v<Set>;

// The same, with such a setter, which the tween calls in place.
template <class T, class Get, InPlaceSetter<T> Set>
ValueTweenPtr<T> TweenTo(Get getter, Set setter, T endValue, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(typename ValueTween<T>::Getter(std::move(getter)), std::move(setter),
                                                 endValue, duration, std::in_place_type<Set>);
    Tweens::Add(tween);
    return tween;
}

}  // namespace Engine
