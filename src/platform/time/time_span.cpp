#include "platform/time/time_span.hpp"

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// 2^63 as a double: the first value past the range of ticks.
constexpr double kTickLimit = 9223372036854775808.0;

// The value in whole ticks, rounded; false when they do not fit in a TimeSpan.
bool ToTicks(double value, std::int64_t ticksPerUnit, double& ticks) {
    ticks = std::round(value * static_cast<double>(ticksPerUnit));
    return std::isfinite(ticks) && ticks < kTickLimit && ticks >= -kTickLimit;
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    double ticks = 0;
    if (!ToTicks(value, ticksPerUnit, ticks))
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
    double ticks = 0;
    return ToTicks(seconds, TicksPerSecond, ticks);
}

}  // namespace Engine
