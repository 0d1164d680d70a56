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
// With SetShortestAngles the values are Euler angles in degrees: at the
// start the end is moved by whole turns so that every axis turns by at
// most 180 degrees (the shortest way); without it the angles tween as
// given, so a tween may spin past 360 degrees.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/tween/tween.hpp"

namespace Engine {

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)) {}
    // Tweens through `set`, a function object called with the value (not
    // a std::function): the steady step calls it in place, not through the
    // setter's std::function, which holds it.
    template <class Set>
    ValueTween(Getter getter, Set set, T endValue, float duration, std::in_place_type_t<Set>)
        : ValueTween(std::move(getter), Setter(std::move(set)), endValue, duration) {
        inPlaceSetter_ = setter_.template target<Set>();
        chooseInPlace_ = &ChooseInPlace<Set>;
    }

    ValueTween& ChangeEndValue(T endValue, bool snapStartValue = false) {
        end_ = endValue;
        if (snapStartValue && getter_) {
            start_ = getter_();
            hasStart_ = true;
        }
        FindSteadyValues(SteadyLoop());
        return *this;
    }
    ValueTween& ChangeStartValue(T startValue) {
        start_ = startValue;
        hasStart_ = true;
        FindSteadyValues(SteadyLoop());
        return *this;
    }
    ValueTween& ChangeValues(T startValue, T endValue) {
        start_ = startValue;
        end_ = endValue;
        hasStart_ = true;
        FindSteadyValues(SteadyLoop());
        return *this;
    }
    ValueTween& SetShortestAngles(bool shortest) {
        shortestAngles_ = shortest;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        if (!hasStart_ && getter_) {
            start_ = getter_();
            hasStart_ = true;
        }
        if (shortestAngles_) {
            if constexpr (std::is_same_v<T, float>) {
                end_ = start_ + Wrap180(end_ - start_);
            } else if constexpr (requires(T v) {
                                     v.x;
                                     v.y;
                                     v.z;
                                 }) {
                T d = end_ - start_;
                d.x = Wrap180(d.x);
                d.y = Wrap180(d.y);
                d.z = Wrap180(d.z);
                end_ = start_ + d;
            }
        }
    }

    void Apply(float eased, int loop, bool) override {
        if (setter_) setter_(ValueAt(eased, loop));
    }

    // The steady step made for this tween: without the virtual Apply, the
    // setter check and the loop type's test (the setter never changes, the
    // loop type and the ease not while the steady range holds), from the
    // values of the range's loop found with it.
    SteadyStepFn ChooseSteadyStep(int loop) override {
        FindSteadyValues(loop);
        if (!setter_) return SteadyStepThrough<NoSetter>();
        if (chooseInPlace_ != nullptr)
            if (SteadyStepFn inPlace = chooseInPlace_(*this)) return inPlace;
        return SteadyStepThrough<Set>();
    }

private:
    // The loop continues from where the last one ended.
    bool Incremental(int loop) const { return GetLoopType() == LoopType::Incremental && loop > 0; }
    // The start and end values of loop `loop`: an incremental loop's are
    // moved on by the change of every loop before it.
    std::pair<T, T> LoopValues(int loop) const {
        if (!Incremental(loop)) return {start_, end_};
        const T step = (end_ - start_) * static_cast<float>(loop);
        return {start_ + step, end_ + step};
    }
    // The value at eased progress `eased` of loop `loop`.
    T ValueAt(float eased, int loop) const {
        const auto [from, to] = LoopValues(loop);
        return from + (to - from) * eased;
    }
    // ValueAt for the loop of the steady range, from the values found with
    // its step (FindSteadyValues): the same operations on the same values,
    // less those that give the same in every step of the loop.
    T SteadyValueAt(float eased) const { return steadyFrom_ + steadyChange_ * eased; }
    // The start of loop `loop` and the change over it, as ValueAt computes
    // them; found again with every choice of the steady step (so for the
    // loop of the range, and the loop type and values of its start) and
    // whenever the start or end value changes.
    void FindSteadyValues(int loop) {
        const auto [from, to] = LoopValues(loop);
        steadyFrom_ = from;
        steadyChange_ = to - from;
    }
    // Apply's steps for the steady step (SteadyStepThrough), in the
    // loop of the steady range.
    struct Set {
        static void Apply(TweenDetail::TweenCore& tween, float eased, int) {
            auto& self = static_cast<ValueTween&>(tween);
            self.setter_(self.SteadyValueAt(eased));
        }
    };
    struct NoSetter {
        static void Apply(TweenDetail::TweenCore&, float, int) {}
    };
    // The steps of a tween through a function object (the constructor of
    // `set`): the object is called in place. Made for the inline eases and
    // the curves; for the eases of the formula call, slow anyway, there is
    // none (null), and the general step is chosen.
    template <class SetOf>
    struct SetInPlace {
        static void Apply(TweenDetail::TweenCore& tween, float eased, int) {
            auto& self = static_cast<ValueTween&>(tween);
            (*static_cast<SetOf*>(self.inPlaceSetter_))(self.SteadyValueAt(eased));
        }
    };
    template <class SetOf>
    static SteadyStepFn ChooseInPlace(const ValueTween& self) {
        return self.template SteadyStepThrough<SetInPlace<SetOf>, false>();
    }

    static float Wrap180(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }

    // What a frame reads, right after the tween's own frame state: the
    // function object in setter_ that SetInPlace calls, if any, the values
    // of the steady range's loop, and the setter.
    void* inPlaceSetter_ = nullptr;
    T steadyFrom_{};
    T steadyChange_{};
    Setter setter_;
    T start_{};
    T end_{};
    Getter getter_;
    SteadyStepFn (*chooseInPlace_)(const ValueTween&) = nullptr;
    bool hasStart_ = false;
    bool shortestAngles_ = false;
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

// The same, with such a setter: its steady frames call it in place.
template <class T, class Get, InPlaceSetter<T> Set>
ValueTweenPtr<T> TweenTo(Get getter, Set setter, T endValue, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(typename ValueTween<T>::Getter(std::move(getter)), std::move(setter),
                                                 endValue, duration, std::in_place_type<Set>);
    Tweens::Add(tween);
    return tween;
}

}  // namespace Engine
