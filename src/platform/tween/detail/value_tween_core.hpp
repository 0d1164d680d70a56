#pragma once
// ValueTweenCore<T>: the engine's side of a value tween (value_tween.hpp):
// its values, getter and setter, and its steady steps. Private to
// platform/tween.
//
// The steady step made for a value tween calls the setter without the
// virtual Apply, the setter check or the loop type's test (the setter never
// changes, the loop type and the ease not while the steady range holds),
// from the values of the range's loop found with it. A tween made with a
// function object of its own type (a lambda, a function pointer) rather
// than a Setter has its steady step call that object in place, not through
// the Setter that holds it.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/tween/tween.hpp"

namespace Engine {

template <class T>
class ValueTween;

namespace TweenDetail {

template <class T>
class ValueTweenCore : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

protected:
    ValueTweenCore(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)) {}
    template <class Set>
    ValueTweenCore(Getter getter, Set set, T endValue, float duration, std::in_place_type_t<Set>)
        : ValueTweenCore(std::move(getter), Setter(std::move(set)), endValue, duration) {
        inPlaceSetter_ = setter_.template target<Set>();
        chooseInPlace_ = &ChooseInPlace<Set>;
    }

    void Startup() final {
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

    void Apply(float eased, int loop, bool) final {
        if (setter_) setter_(ValueAt(eased, loop));
    }

    SteadyStepFn ChooseSteadyStep(int loop) final {
        FindSteadyValues(loop);
        if (!setter_) return SteadyStepThrough<NoSetter>();
        if (chooseInPlace_ != nullptr)
            if (SteadyStepFn inPlace = chooseInPlace_(*this)) return inPlace;
        return SteadyStepThrough<Set>();
    }

private:
    // The start or end value changed (ValueTween's Change*): the steady
    // step's values are found again.
    void ValuesChanged() { FindSteadyValues(SteadyLoop()); }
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
    // Apply's steps for the steady step (SteadyStepThrough), in the loop of
    // the steady range.
    struct Set {
        static void Apply(TweenCore& tween, float eased, int) {
            auto& self = static_cast<ValueTweenCore&>(tween);
            self.setter_(self.SteadyValueAt(eased));
        }
    };
    struct NoSetter {
        static void Apply(TweenCore&, float, int) {}
    };
    // The steps of a tween through a function object (the constructor of
    // `set`): the object is called in place. Made for the inline eases and
    // the curves; for the eases of the formula call, slow anyway, there is
    // none (null), and the general step is chosen.
    template <class SetOf>
    struct SetInPlace {
        static void Apply(TweenCore& tween, float eased, int) {
            auto& self = static_cast<ValueTweenCore&>(tween);
            (*static_cast<SetOf*>(self.inPlaceSetter_))(self.SteadyValueAt(eased));
        }
    };
    template <class SetOf>
    static SteadyStepFn ChooseInPlace(const ValueTweenCore& self) {
        return self.template SteadyStepThrough<SetInPlace<SetOf>, false>();
    }

    static float Wrap180(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }

    // What a frame reads, right after the tween's own steady frame members:
    // the function object in setter_ that SetInPlace calls, if any, the
    // values of the steady range's loop, and the setter.
    void* inPlaceSetter_ = nullptr;
    T steadyFrom_{};
    T steadyChange_{};
    Setter setter_;
    T start_{};
    T end_{};
    Getter getter_;
    SteadyStepFn (*chooseInPlace_)(const ValueTweenCore&) = nullptr;
    bool hasStart_ = false;
    bool shortestAngles_ = false;

    friend class Engine::ValueTween<T>;
};

}  // namespace TweenDetail
}  // namespace Engine
