#pragma once
// Number operations of the common library: approximate comparison, rounding,
// percent texts and durations from hour-minute-second vectors.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace FyrnCommon::Extensions {

class FloatExtensions {
public:
    // |b - a| below the larger of a millionth of the larger magnitude and
    // eight times the smallest float.
    static bool Approximately(float a, float b);
    // Rounded to the nearest integer, halves to the even neighbour (2.5
    // gives 2, 3.5 gives 4, -2.5 gives -2). Values beyond the int range give
    // its nearest end and NaN gives 0.
    static int ToInt(float f);
    // "{0:0.##}%" of (factor - 1) x 100, or of factor x 100 when
    // shouldUseAbsolute: 1.25 gives 25%, 0.9 gives -10%, absolute 0.333
    // gives 33.3%.
    static std::string ToPercentString(float factor, bool shouldUseAbsolute = false);
};

class IntExtensions {
public:
    // "{0}%" of the value.
    static std::string ToPercentString(int value);
    static bool IsEvenNumber(int value) { return (value & 1) == 0; }
};

class TimeExtensions {
public:
    // hours x 3600 + minutes x 60 + seconds.
    static float ToSeconds(const glm::vec3& hoursMinutesSeconds);
    // days x 86400 + hours x 3600 + minutes x 60 + seconds.
    static float ToSeconds(const glm::vec4& daysHoursMinutesSeconds);
};

}  // namespace FyrnCommon::Extensions
