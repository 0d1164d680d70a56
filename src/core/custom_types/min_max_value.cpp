/*
 * Draws a random float from the range, or a whole number returned as a float: with isInt,
 * -1.5..2.5 becomes -1..2 and yields -1, 0 or 1.
 */
#include "core/custom_types/min_max_value.hpp"

#include "platform/util/random.hpp"

namespace FyrnCommon::CustomTypes::MinMaxType {

float MinMaxValue::RandomValue(bool isInt) const {
    if (isInt) return static_cast<float>(Engine::Random::Range(static_cast<int>(minValue), static_cast<int>(maxValue)));
    return Engine::Random::Range(minValue, maxValue);
}

}  // namespace FyrnCommon::CustomTypes::MinMaxType
