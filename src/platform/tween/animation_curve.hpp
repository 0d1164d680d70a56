#pragma once
// AnimationCurve: a key-framed curve of one value over time, evaluated by
// cubic Hermite interpolation between neighbouring keys (each key's out
// tangent and the next key's in tangent are the slopes at the two ends).
// Before the first key and after the last the curve holds the end values.
// Used as a free curve and as the custom-curve ease of tweens.
//
// Content form: {"keys": [{"time": 0, "value": 0, "inTangent": 1,
// "outTangent": 1}, ...]}; keys are kept sorted by time.
#include <boost/describe/class.hpp>
#include <cstddef>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    Keyframe() = default;
    Keyframe(float time, float value, float inTangent = 0, float outTangent = 0)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent))

class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth step from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // A flat line at `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    // The value at `time`; 0 without keys. Allocates nothing while the keys
    // are in time order (AddKey and the constructor keep them so); keys
    // that content lists out of order are evaluated as the sorted curve.
    float Evaluate(float time) const;
    // Evaluate for keys known to be in time order: no look at their order.
    float EvaluateSorted(float time) const;
    // EvaluateSorted over `count` keys in time order from `keys`.
    static float EvaluateSortedKeys(const Keyframe* keys, std::size_t count, float time);
    // The curve is EaseInOut(0, 0, 1, 1), the smooth step over 0..1 (keys
    // in time order): two keys, (0, +0) and (1, 1), with flat tangents.
    bool IsUnitEaseInOut() const { return IsUnitEaseInOutKeys(keys.data(), keys.size()); }
    // IsUnitEaseInOut of `count` keys in time order from `keys`.
    static bool IsUnitEaseInOutKeys(const Keyframe* keys, std::size_t count);
    // EvaluateSorted of such a curve, with the same float operations.
    static float EvaluateUnitEaseInOut(float time) {
        // Outside the keys: their values. Between them the segment is one
        // long and starts at 0, so t is `time` itself, and of the four
        // Hermite terms three are products with a zero (the first value and
        // both tangents): each is +-0, and adding +-0 to a sum that is not
        // 0 leaves it as it is. So the value is h01 = -2t^3 + 3t^2 when that
        // is not 0; and when it is 0 (t^2 rounds to 0) it is +0, as are then
        // the sums of the full form. The same float steps as there, in the
        // same order, give the same bits.
        if (time <= 0.0f) return 0.0f;
        if (time >= 1.0f) return 1.0f;
        const float t2 = time * time;
        const float t3 = t2 * time;
        return -2 * t3 + 3 * t2;
    }
    // Puts the keys in time order (keys of equal times keep theirs).
    void SortKeys() { SortKeys(keys.data(), keys.size()); }
    // SortKeys of `count` keys from `keys`.
    static void SortKeys(Keyframe* keys, std::size_t count);
    int AddKey(const Keyframe& key);
    int length() const { return static_cast<int>(keys.size()); }

    BOOST_DESCRIBE_CLASS(AnimationCurve, (), (keys), (), ())
};

}  // namespace Engine
