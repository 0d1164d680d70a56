#pragma once
// ToTimeFormat: the formatter of every countdown and duration on screen.
//
// For each unit in the order days, hours, minutes, seconds, milliseconds, its
// value is the whole total of the span in that unit (truncated toward zero)
// when totalsValues has the unit, else the span's component in that unit
// (hours 0 to 23, minutes and seconds 0 to 59, milliseconds 0 to 999). The
// unit is shown while fewer than `depth` units were shown and a larger unit's
// value is above 0, or allowZero has the unit, or its own value is above 0.
// A shown unit writes "{0:D2}{1}{2}" of its value, its letter ("d", "h", "m",
// "s", "ms") when useLetters, and the separator; nothing when convertType
// lacks the unit, though it still counts toward depth. Trailing separator
// characters are removed from the result.
//
// 12345 s, days to seconds, letters, separator ' ', zero allowed for minutes
// and seconds, depth 2: "03h 25m". One hour, two minutes and 5.5 seconds with
// every default: "00:01:02:05:500".
//
// The text is built in one shared buffer: main thread only, not reentrant.
#include <boost/describe/enum.hpp>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/time/time_span.hpp"

namespace FyrnCommon::Extensions {

enum class TimeConvert : int { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, Hours = 8, Days = 16, All = -1 };
BOOST_DESCRIBE_ENUM(TimeConvert, None, Milliseconds, Seconds, Minutes, Hours, Days, All)

constexpr TimeConvert operator|(TimeConvert a, TimeConvert b) {
    return static_cast<TimeConvert>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TimeConvert operator&(TimeConvert a, TimeConvert b) {
    return static_cast<TimeConvert>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(TimeConvert flags, TimeConvert flag) { return (flags & flag) == flag; }

class TimeConvertExtensions {
public:
    // Seconds are first taken to the nearest millisecond, halves away from
    // zero. NaN counts as 0; values beyond a time span's range as its ends.
    static std::string ToTimeFormat(float seconds, TimeConvert convertType = TimeConvert::All, bool useLetters = false,
                                    char separator = ':', TimeConvert allowZero = TimeConvert::All, int depth = INT_MAX,
                                    TimeConvert totalsValues = TimeConvert::None);
    static std::string ToTimeFormat(double seconds, TimeConvert convertType = TimeConvert::All, bool useLetters = false,
                                    char separator = ':', TimeConvert allowZero = TimeConvert::All, int depth = INT_MAX,
                                    TimeConvert totalsValues = TimeConvert::None);
    // The time-span form.
    static std::string ToTimeFormat(Engine::TimeSpan span, TimeConvert convertType = TimeConvert::All,
                                    bool useLetters = false, char separator = ':',
                                    TimeConvert allowZero = TimeConvert::All, int depth = INT_MAX,
                                    TimeConvert totalsValues = TimeConvert::None);

    // The ticks of a span of seconds rounded to the nearest millisecond.
    static std::int64_t SecondsToTicks(double seconds);
};

}  // namespace FyrnCommon::Extensions
