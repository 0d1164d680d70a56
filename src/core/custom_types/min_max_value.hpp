#pragma once
// MinMaxValue: an authored range of floats (minValue..maxValue), the float
// form of the common library's min-max records.
#include <boost/describe/class.hpp>

namespace FyrnCommon::CustomTypes::MinMaxType {

class MinMaxValue {
public:
    float minValue = 0;
    float maxValue = 0;

    MinMaxValue() = default;
    MinMaxValue(float minValue, float maxValue) : minValue(minValue), maxValue(maxValue) {}

    // With isInt both bounds are truncated toward zero and an integer is
    // drawn from the lower (included) to the upper (excluded); otherwise a
    // float between the bounds, both included. The shared random source.
    float RandomValue(bool isInt = false) const;

    BOOST_DESCRIBE_CLASS(MinMaxValue, (), (minValue, maxValue), (), ())
};

}  // namespace FyrnCommon::CustomTypes::MinMaxType
