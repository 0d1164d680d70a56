#include "platform/tween/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe(t0, value, 0, 0), Keyframe(t1, value, 0, 0)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys.insert(at, key) - keys.begin());
}

namespace {

bool KeyBefore(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

// Keys in time order (nearly every curve) are left as they are: the stable
// sort takes a buffer, and a tween's ease is set in the middle of a fight.
void AnimationCurve::SortKeys(Keyframe* keys, std::size_t count) {
    Keyframe* const end = keys + count;
    if (!std::is_sorted(keys, end, KeyBefore)) std::stable_sort(keys, end, KeyBefore);
}

bool AnimationCurve::IsUnitEaseInOutKeys(const Keyframe* keys, std::size_t count) {
    if (count != 2) return false;
    const Keyframe& a = keys[0];
    const Keyframe& b = keys[1];
    return a.time == 0.0f && a.value == 0.0f && !std::signbit(a.value) && a.outTangent == 0.0f && b.time == 1.0f &&
           b.value == 1.0f && b.inTangent == 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (!std::is_sorted(keys.begin(), keys.end(), KeyBefore)) {
        // Out-of-order keys from content: evaluate on a sorted copy (rare).
        AnimationCurve sorted(keys);
        return sorted.EvaluateSorted(time);
    }
    return EvaluateSorted(time);
}

float AnimationCurve::EvaluateSorted(float time) const { return EvaluateSortedKeys(keys.data(), keys.size(), time); }

float AnimationCurve::EvaluateSortedKeys(const Keyframe* keys, std::size_t count, float time) {
    if (count == 0) return 0.0f;
    const Keyframe* first = keys;
    const Keyframe* last = keys + count - 1;
    if (count == 1 || time <= first->time) return first->value;
    if (time >= last->time) return last->value;
    // The segment whose end is the first key after `time`.
    const Keyframe* next =
        count == 2 ? keys + 1
                   : std::upper_bound(keys, keys + count, time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // A segment one long (that of a two-key ease curve over 0..1) needs no
    // division: dividing by 1 gives the same float.
    float t = dt == 1.0f ? time - a.time : (time - a.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
