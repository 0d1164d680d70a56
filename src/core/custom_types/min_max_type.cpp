/*
 * Draws, clamps, shifts and interpolates over ranges of integers, floats and 3D vectors. The
 * methods use the bounds as they stand and do not reorder them, so minValue is expected not to
 * exceed maxValue.
 */
#include "core/custom_types/min_max_type.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/util/mathf.hpp"
#include "platform/util/random.hpp"

namespace FyrnCommon::CustomTypes::MinMaxType {

// For 1..4 this draws 1, 2 or 3, while Clamp and IsContain also accept 4.
int MinMaxInt::RandomValue() const { return Engine::Random::Range(minValue, maxValue); }

int MinMaxInt::Clamp(int value) const {
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}

void MinMaxInt::Add(int value) {
    minValue += value;
    maxValue += value;
}

float MinMaxValue::RandomValue(bool isInt) const {
    // Bounds 1.9 and 4.9 become 1 and 4, so the result is 1, 2 or 3.
    if (isInt)
        return static_cast<float>(
            Engine::Random::Range(static_cast<int>(std::trunc(minValue)), static_cast<int>(std::trunc(maxValue))));
    return Engine::Random::Range(minValue, maxValue);
}

float MinMaxValue::Clamp(float value) const {
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}

void MinMaxValue::Add(float value) {
    minValue += value;
    maxValue += value;
}

float MinMaxValue::GetFactor(float value) const {
    // Equal bounds would divide by zero below. For 10..20, 12.5 gives 0.25 and 30 is clamped to 1.
    if (minValue == maxValue) return 0.0f;
    return Engine::Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

float MinMaxValue::ValueBetween(float factor) const {
    return minValue + Engine::Mathf::Clamp01(factor) * (maxValue - minValue);
}

float MinMaxVector3::Distance() const { return glm::length(maxValue - minValue); }

glm::vec3 MinMaxVector3::ValueBetween(float factor) const {
    float t = Engine::Mathf::Clamp01(factor);
    return minValue + (maxValue - minValue) * t;
}

// Three separate draws can land anywhere in the box between the bounds, whereas ValueBetween stays
// on its diagonal.
glm::vec3 MinMaxVector3::RandomValue() const {
    return {Engine::Random::Range(minValue.x, maxValue.x), Engine::Random::Range(minValue.y, maxValue.y),
            Engine::Random::Range(minValue.z, maxValue.z)};
}

}  // namespace FyrnCommon::CustomTypes::MinMaxType
