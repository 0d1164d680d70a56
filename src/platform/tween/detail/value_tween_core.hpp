#pragma once
// ValueTweenCore<T>: the engine's side of a value tween (value_tween.hpp):
// its values, getter and setter, and its steady steps. Private to
// platform/tween.
//
// The steady step made for a value tween calls the setter without the
// virtual Apply, the setter check or the loop type's test (the setter never
// changes, the loop type and the ease not while the steady range holds),
// from the values of the range's loop found with it, which lie in the
// tween's slot (detail/tween_slot.hpp) when they fit there. A tween made
// with a function object of its own type (a lambda, a function pointer)
// rather than a Setter has its steady step call that object in place, not
// through the Setter that holds it: a copy kept in the slot when it is
// small, trivially copyable and callable as const (so that a copy calls
// the same), else the one inside the Setter.
#include <cmath>
#include <functional>
#include <new>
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
        : Tween(duration), setter_(std::move(setter)), end_(endValue), getter_(std::move(getter)) {
        // The steady step calls setter_, here.
        StepReadsSetter();
    }
    template <class Set>
    ValueTweenCore(Getter getter, Set set, T endValue, float duration, std::in_place_type_t<Set>)
        : ValueTweenCore(std::move(getter), Setter(std::move(set)), endValue, duration) {
        Set* inPlace = setter_.template target<Set>();
        if constexpr (kSetInSlot<Set>) {
            ::new (static_cast<void*>(Hot().setter)) Set(*inPlace);
        } else {
            WriteSlotBytes(Hot().setter, static_cast<void*>(inPlace));
        }
        // The steady values are read here when they are not in the slot,
        // and so is the setter when the slot holds only its address.
        if constexpr (kValuesInSlot && kSetInSlot<Set>)
            SetStepReads(nullptr, nullptr);
        else
            StepReadsSetter();
        chooseInPlace_ = &ChooseInPlace<Set>;
    }

    void Startup() final {
        if (!hasStart_ && getter_) {
            start_ = getter_();
            hasStart_ = true;
        }
        if (inverted_ && !invertedApplied_) {
            std::swap(start_, end_);
            invertedApplied_ = true;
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

    float ValueDistance() const final {
        const T change = end_ - start_;
        if constexpr (std::is_same_v<T, float>) {
            return std::fabs(change);
        } else if constexpr (requires(T v) { v.r + v.g + v.b + v.a; }) {
            return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b + change.a * change.a);
        } else {
            float sum = 0;
            for (int i = 0; i < T::length(); ++i) sum += change[i] * change[i];
            return std::sqrt(sum);
        }
    }

    SteadyStepFn ChooseSteadyStep(int loop) final {
        FindSteadyValues(loop);
        if (!setter_) return SteadyStepThrough<NoSetter>();
        if (chooseInPlace_ != nullptr) return chooseInPlace_(*this);
        return SteadyStepThrough<Set>();
    }

private:
    // The steady values lie in the slot: the start of the loop, then the
    // change over it.
    static constexpr bool kValuesInSlot = kFitsSlotValue<T>;
    // A function object that the slot holds a copy of (see the header).
    template <class SetOf>
    static constexpr bool kSetInSlot = sizeof(SetOf) <= TweenSlot::kSetterBytes && alignof(SetOf) <= 8 &&
                                       std::is_trivially_copyable_v<SetOf>&& std::is_trivially_destructible_v<
                                           SetOf>&& std::is_invocable_v<const SetOf&, const T&>;

    // The steady step reads the setter here (a Setter's state, or the
    // function object inside it) and, when they are not in the slot, the
    // steady values.
    void StepReadsSetter() {
        const char* end = reinterpret_cast<const char*>(&setter_ + 1);
        if constexpr (!kValuesInSlot) end = reinterpret_cast<const char*>(&steadyChange_ + 1);
        SetStepReads(&setter_, end);
    }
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
    static T SteadyValueAt(const TweenSlot& slot, float eased) {
        if constexpr (kValuesInSlot) {
            return ReadSlotBytes<T>(slot.values) + ReadSlotBytes<T>(slot.values + TweenSlot::kValueBytes) * eased;
        } else {
            const auto& self = static_cast<const ValueTweenCore&>(*slot.owner);
            return self.steadyStart_ + self.steadyChange_ * eased;
        }
    }
    // The start of loop `loop` and the change over it, as ValueAt computes
    // them; found again with every choice of the steady step (so for the
    // loop of the range, and the loop type and values of its start) and
    // whenever the start or end value changes.
    void FindSteadyValues(int loop) {
        const auto [from, to] = LoopValues(loop);
        if constexpr (kValuesInSlot) {
            WriteSlotBytes(Hot().values, from);
            WriteSlotBytes(Hot().values + TweenSlot::kValueBytes, T(to - from));
        } else {
            steadyStart_ = from;
            steadyChange_ = to - from;
        }
    }
    // Apply's steps for the steady step (SteadyStepThrough), in the loop of
    // the steady range.
    struct Set {
        static void Apply(TweenSlot& slot, float eased, int) {
            static_cast<ValueTweenCore&>(*slot.owner).setter_(SteadyValueAt(slot, eased));
        }
    };
    struct NoSetter {
        static void Apply(TweenSlot&, float, int) {}
    };
    // The steps of a tween through a function object (the constructor of
    // `set`): the object is called in place, the slot's copy or the one in
    // the Setter. Made for every ease, the formula eases' one step
    // included, so that a shortcut's frame never reads its tween.
    template <class SetOf>
    struct SetInPlace {
        static void Apply(TweenSlot& slot, float eased, int) {
            const T value = SteadyValueAt(slot, eased);
            if constexpr (kSetInSlot<SetOf>) {
                (*std::launder(reinterpret_cast<const SetOf*>(slot.setter)))(value);
            } else {
                (*static_cast<SetOf*>(ReadSlotBytes<void*>(slot.setter)))(value);
            }
        }
    };
    template <class SetOf>
    static SteadyStepFn ChooseInPlace(const ValueTweenCore& self) {
        return self.template SteadyStepThrough<SetInPlace<SetOf>>();
    }

    static float Wrap180(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return d;
    }

    Setter setter_;
    T start_{};
    T end_{};
    Getter getter_;
    SteadyStepFn (*chooseInPlace_)(const ValueTweenCore&) = nullptr;
    bool hasStart_ = false;
    bool shortestAngles_ = false;
    // Inverted play (ValueTween::SetInverted): start and end swap once, at
    // the start.
    bool inverted_ = false;
    bool invertedApplied_ = false;
    // The steady values when they do not fit the slot.
    struct NoValues {};
    [[no_unique_address]] std::conditional_t<kValuesInSlot, NoValues, T> steadyStart_{};
    [[no_unique_address]] std::conditional_t<kValuesInSlot, NoValues, T> steadyChange_{};

    friend class Engine::ValueTween<T>;
};

}  // namespace TweenDetail
}  // namespace Engine
