#pragma once
// Ranges authored in settings: the generic record MinMaxType and its integer,
// float and 3D-vector forms.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace FyrnCommon::CustomTypes::MinMaxType {

template <class T>
class MinMaxType {
public:
    T minValue{};
    T maxValue{};

    MinMaxType() = default;
    MinMaxType(T minValue, T maxValue) : minValue(minValue), maxValue(maxValue) {}

    BOOST_DESCRIBE_CLASS(MinMaxType, (), (minValue, maxValue), (), ())
};

class MinMaxInt : public MinMaxType<int> {
public:
    MinMaxInt() = default;
    MinMaxInt(int minValue, int maxValue) : MinMaxType<int>(minValue, maxValue) {}

    // An integer from minValue (included) to maxValue (excluded); minValue
    // for an empty range.
    int RandomValue() const;
    int Delta() const { return maxValue - minValue; }
    int Clamp(int value) const;
    bool IsContain(int value) const { return minValue <= value && value <= maxValue; }
    void Add(int value);

    BOOST_DESCRIBE_CLASS(MinMaxInt, (MinMaxType<int>), (), (), ())
};

class MinMaxValue : public MinMaxType<float> {
public:
    MinMaxValue() = default;
    MinMaxValue(float minValue, float maxValue) : MinMaxType<float>(minValue, maxValue) {}

    // With isInt: both bounds truncated toward zero, an integer from the
    // lower (included) to the upper (excluded); otherwise a float between the
    // bounds, both included.
    float RandomValue(bool isInt) const;
    float Delta() const { return maxValue - minValue; }
    float Clamp(float value) const;
    bool IsContain(float value) const { return minValue <= value && value <= maxValue; }
    void Add(float value);
    // Where the value lies between the bounds, 0..1; 0 for an empty range.
    float GetFactor(float value) const;
    // The value at the factor (clamped to 0..1) between the bounds.
    float ValueBetween(float factor) const;

    BOOST_DESCRIBE_CLASS(MinMaxValue, (MinMaxType<float>), (), (), ())
};

class MinMaxVector3 : public MinMaxType<glm::vec3> {
public:
    MinMaxVector3() = default;
    MinMaxVector3(glm::vec3 minValue, glm::vec3 maxValue) : MinMaxType<glm::vec3>(minValue, maxValue) {}

    float Distance() const;
    // The point at the factor (clamped to 0..1) between the bounds.
    glm::vec3 ValueBetween(float factor) const;
    // Each axis drawn between that axis's bounds, both included.
    glm::vec3 RandomValue() const;

    BOOST_DESCRIBE_CLASS(MinMaxVector3, (MinMaxType<glm::vec3>), (), (), ())
};

}  // namespace FyrnCommon::CustomTypes::MinMaxType
