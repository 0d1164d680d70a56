#include "platform/time/time_span.hpp"

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// 2^63 as a double: the first value past the range of ticks.
constexpr double kTickLimit = 9223372036854775808.0;

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    if (!std::isfinite(ticks) || ticks >= kTickLimit || ticks < -kTickLimit)
        throw std::overflow_error("TimeSpan: the duration is not a number or is too long");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }

bool TimeSpan::IsRepresentableSeconds(double seconds) {
    double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    return std::isfinite(ticks) && ticks < kTickLimit && ticks >= -kTickLimit;
}

}  // namespace Engine
