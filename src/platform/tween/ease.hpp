#pragma once
// Eases of the tweening engine: how a tween's progress (0..1 of one loop)
// maps to the share of the way from the start value to the end value.
//
// The numbering is the library's own and is part of authored data: content
// writes eases by member name or by number, and 37 is the custom-curve
// ease, which evaluates the tween's animation curve instead of a formula.
#include <algorithm>
#include <boost/describe/enum.hpp>

namespace Engine {

enum class Ease {
    Unset = 0,  // the library default (OutQuad)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    Zero = 36,    // jumps to the end at once
    Custom = 37,  // the tween's animation curve
};
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                    InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Zero, Custom)

// The default overshoot of the back eases, also the default amplitude of the
// elastic eases and the flash count of the flash eases (rounded: 2).
inline constexpr float kDefaultEaseOvershoot = 1.70158f;

// The eased value of progress t (0..1) for a formula ease.
//
// - back: overshoot s (default 1.70158);
// - elastic: amplitude a (values below 1 count as 1) and period p (0 gives
//   0.3, or 0.45 for InOutElastic);
// - flash: round(overshoot) flashes (at least 1): the value sweeps between
//   0 and 1 once per flash and ends at 1 after an odd count, at 0 after an
//   even one; the In form grows the flashes from nothing, the Out form lets
//   them die away, the InOut form peaks in the middle; period is unused.
// Custom (no curve here) and Unset evaluate as Linear and OutQuad.
//
// Inline, because every running tween evaluates its ease each frame: the
// common polynomial eases here, the others in EvaluateEaseFormula.
inline float EvaluateEase(Ease ease, float t, float overshoot = kDefaultEaseOvershoot, float period = 0.0f);

// EvaluateEase for a t already within 0..1 (or NaN), which is what a tween's
// own progress always is: the same value, without the clamp.
inline float EvaluateEaseInRange(Ease ease, float t, float overshoot, float period);

// The eases EvaluateEase does not evaluate inline (it calls this for them).
float EvaluateEaseFormula(Ease ease, float t, float overshoot, float period);

// One of the eases evaluated inline (Linear, InQuad, OutQuad, InBack,
// OutBack), for code that knows which at compile time: the formula that
// EvaluateEaseInRange evaluates for it.
template <Ease kEase>
inline float EvaluateInlineEase(float t, float overshoot);

inline float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    return EvaluateEaseInRange(ease, std::clamp(t, 0.0f, 1.0f), overshoot, period);
}

template <Ease kEase>
inline float EvaluateInlineEase(float t, float overshoot) {
    if constexpr (kEase == Ease::InQuad) {
        return t * t;
    } else if constexpr (kEase == Ease::OutQuad) {
        return 1.0f - (1.0f - t) * (1.0f - t);
    } else if constexpr (kEase == Ease::InBack) {
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    } else if constexpr (kEase == Ease::OutBack) {
        float u = t - 1.0f;
        return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
    } else {
        static_assert(kEase == Ease::Linear, "not an inline ease");
        (void)overshoot;
        return t;
    }
}

inline float EvaluateEaseInRange(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return EvaluateInlineEase<Ease::Linear>(t, overshoot);
        case Ease::InQuad:
            return EvaluateInlineEase<Ease::InQuad>(t, overshoot);
        case Ease::Unset:
        case Ease::OutQuad:
            return EvaluateInlineEase<Ease::OutQuad>(t, overshoot);
        case Ease::InBack:
            return EvaluateInlineEase<Ease::InBack>(t, overshoot);
        case Ease::OutBack:
            return EvaluateInlineEase<Ease::OutBack>(t, overshoot);
        default:
            return EvaluateEaseFormula(ease, t, overshoot, period);
    }
}

}  // namespace Engine
