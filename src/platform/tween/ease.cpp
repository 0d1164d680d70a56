/*
 * Computes the eased values that ease.hpp does not work out inline. EvaluateEaseInRange falls
 * through to EvaluateEaseFormula, which clamps the progress, then switches on the ease and either
 * computes the curve in place or hands it to a file-local helper for the power, bounce, elastic
 * and flash shapes. Eases with an inline formula are passed back to the header, so both entry
 * points give the same value. No state is kept between calls.
 */
#include "platform/tween/ease.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float PowIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float PowOut(float t, int n) { return 1.0f - std::pow(1.0f - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 and t = 0.5, 4 * 0.125 = 0.5 and 1 -
// 1/2 = 0.5.
float PowInOut(float t, int n) {
    if (t < 0.5f) return std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
    return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

// Four parabolas that meet at 1, which works because n equals d * d; changing one constant alone
// opens gaps. For t = 0.5 the second arc applies: t becomes about -0.0455 and the result is about
// 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift of an elastic ease; an amplitude below 1 is raised to 1.
float ElasticPhase(float& a, float p) {
    // The amplitude is a reference, so the caller's formula uses the raised value too. asin needs
    // 1 / a to be at most 1; at a = 1 both branches give p / 4.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / (2.0f * kPi) * std::asin(1.0f / a);
}

// Penner's elastic with amplitude a and period p.
float InElastic(float t, float a, float p) {
    // The exact ends are returned early because at t = 0 the decay has only shrunk to 2^-10, not
    // to zero.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticPhase(a, p);
    float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
}
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticPhase(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}
// Both halves give 0.5 at u = 0, since the phase makes a * sin(-s * 2 * pi / p) equal -1 there.
float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticPhase(a, p);
    float u = 2.0f * t - 1.0f;
    if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p));
    return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

float FlashFamily(Ease ease, float t, float overshoot) {
    // Zero and negative overshoots count as one flash.
    int flashes = std::max(1, static_cast<int>(std::lround(overshoot)));
    float end = (flashes % 2 == 1) ? 1.0f : 0.0f;
    float scaled = t * static_cast<float>(flashes);
    // At t = 1 the step stays on the last flash, with local = 1.
    int step = std::min(flashes - 1, static_cast<int>(std::floor(scaled)));
    float local = scaled - static_cast<float>(step);
    float wave = (step % 2 == 0) ? local : 1.0f - local;
    float envelope = 1.0f;
    if (ease == Ease::InFlash)
        envelope = t;
    else if (ease == Ease::OutFlash)
        envelope = 1.0f - t;
    else if (ease == Ease::InOutFlash)
        envelope = 1.0f - std::abs(2.0f * t - 1.0f);
    float base = end * t;
    // The envelope blends from the straight line to the wave. OutFlash with 2 flashes at t = 0.25:
    // wave 0.5, base 0, envelope 0.75, result 0.375.
    return base + (wave - base) * envelope;
}

}  // namespace

float EvaluateEaseFormula(Ease ease, float t, float overshoot, float period) {
    // Direct callers may pass progress outside 0..1; the square roots of the circular eases rely
    // on this clamp.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
        case Ease::Unset:
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InBack:
        case Ease::OutBack:
            // These cases must stay inline in EvaluateEaseInRange: its default branch calls back
            // here, so one missing there would recurse without end.
            return EvaluateEaseInRange(ease, t, overshoot, period);  // inline (ease.hpp)
        case Ease::Zero:
            return 1.0f;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            // A negative period also selects the default, which keeps the divisor above zero.
            return InElastic(t, overshoot, period > 0 ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period > 0 ? period : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period > 0 ? period : 0.45f);
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            // The halves meet at 0.5 for every s, as s cancels out at t = 0.5.
            if (t < 0.5f) return (4.0f * t * t * ((s + 1.0f) * 2.0f * t - s)) / 2.0f;
            float u = 2.0f * t - 2.0f;
            return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            // The out curve mirrored in both time and value.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashFamily(ease, t, overshoot);
    }
    // Reached only by a value that is no enumerator; it plays as linear.
    return t;
}

}  // namespace Engine
