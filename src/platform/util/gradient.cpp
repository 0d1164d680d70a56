/*
 * Evaluates a gradient by running one template scan over the colour keys and again over the alpha
 * keys, so the two lists may differ in times and length.
 */
#include "platform/util/gradient.hpp"

#include <cmath>

namespace Engine {
namespace {

// The value of keys (value read by `get`) at t: the neighbours at or
// before and at or after t, blended or fixed.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    const Key* first = nullptr;
    const Key* last = nullptr;
    for (const Key& key : keys) {
        if (!std::isfinite(key.time)) continue;
        if (first == nullptr || key.time < first->time) first = &key;
        if (last == nullptr || key.time > last->time) last = &key;
        // Strict comparisons let the first listed of several keys with equal times win.
        if (key.time <= t && (before == nullptr || key.time > before->time)) before = &key;
        if (key.time >= t && (after == nullptr || key.time < after->time)) after = &key;
    }
    if (first == nullptr) return fallback;
    if (before == nullptr) return get(*first);
    if (after == nullptr) return get(*last);
    // A key exactly at t is both neighbours; returning here avoids dividing 0 by 0 below.
    if (mode == GradientMode::Fixed || after->time <= before->time) return get(*after);
    // Keys at 0.2 and 0.6 with t = 0.3 give k = 0.25.
    const float k = (t - before->time) / (after->time - before->time);
    return get(*before) + (get(*after) - get(*before)) * k;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    // NaN would pass the clamp below, since its comparisons are false.
    float t = std::isnan(time) ? 0.0f : time;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    Color color = Sample(colorKeys, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha carried by the colour keys, which therefore never shows.
    color.a = Sample(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return color;
}

}  // namespace Engine
