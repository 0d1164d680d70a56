/*
 * Formats a duration as text by walking a table of units from days down to milliseconds. The
 * overloads that take seconds first round to whole milliseconds in ticks and then call the
 * time-span overload, which does the work. That overload clears one static buffer on entry, fills
 * it and returns a copy, so two calls must never overlap.
 */
#include "core/extensions/time_convert_extensions.hpp"

#include <cmath>
#include <limits>

#include "platform/util/format.hpp"

namespace FyrnCommon::Extensions {
namespace {

struct SharedState {
    std::string buffer;
    int shownUnits = 0;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

struct Unit {
    TimeConvert flag;
    std::int64_t ticksPerUnit;
    std::int64_t modulo;  // 0: no upper wrap (days)
    const char* letter;
};

using Engine::TimeSpan;

// The order matters: the loop needs larger units first, both to know whether one of them was above
// zero and to spend depth on the largest.
constexpr Unit kUnits[] = {
    {TimeConvert::Days, TimeSpan::TicksPerDay, 0, "d"},
    {TimeConvert::Hours, TimeSpan::TicksPerHour, 24, "h"},
    {TimeConvert::Minutes, TimeSpan::TicksPerMinute, 60, "m"},
    {TimeConvert::Seconds, TimeSpan::TicksPerSecond, 60, "s"},
    {TimeConvert::Milliseconds, TimeSpan::TicksPerMillisecond, 1000, "ms"},
};

}  // namespace

std::int64_t TimeConvertExtensions::SecondsToTicks(double seconds) {
    // NaN would fail both range checks below and reach the integer cast, which is undefined for
    // it.
    if (std::isnan(seconds)) return 0;
    constexpr std::int64_t kTicksPerMs = TimeSpan::TicksPerMillisecond;
    // The cast below truncates, so a half with the value's own sign is added first: 0.0625 s is
    // 62.5 ms, becomes 63.0 and gives 63; -0.0625 s gives -63.
    const double milliseconds = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMilliseconds = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMs);
    if (milliseconds >= kMaxMilliseconds) return std::numeric_limits<std::int64_t>::max() / kTicksPerMs * kTicksPerMs;
    if (milliseconds <= -kMaxMilliseconds) return std::numeric_limits<std::int64_t>::min() / kTicksPerMs * kTicksPerMs;
    return static_cast<std::int64_t>(milliseconds) * kTicksPerMs;
}

std::string TimeConvertExtensions::ToTimeFormat(float seconds, TimeConvert convertType, bool useLetters, char separator,
                                                TimeConvert allowZero, int depth, TimeConvert totalsValues) {
    return ToTimeFormat(TimeSpan(SecondsToTicks(static_cast<double>(seconds))), convertType, useLetters, separator,
                        allowZero, depth, totalsValues);
}

std::string TimeConvertExtensions::ToTimeFormat(double seconds, TimeConvert convertType, bool useLetters,
                                                char separator, TimeConvert allowZero, int depth,
                                                TimeConvert totalsValues) {
    return ToTimeFormat(TimeSpan(SecondsToTicks(seconds)), convertType, useLetters, separator, allowZero, depth,
                        totalsValues);
}

std::string TimeConvertExtensions::ToTimeFormat(TimeSpan span, TimeConvert convertType, bool useLetters, char separator,
                                                TimeConvert allowZero, int depth, TimeConvert totalsValues) {
    const std::int64_t ticks = span.Ticks();
    SharedState& state = Shared();
    state.buffer.clear();
    state.shownUnits = 0;
    bool largerUnitAboveZero = false;
    for (const Unit& unit : kUnits) {
        // Division truncates toward zero, as the span's components and totals do.
        std::int64_t value = ticks / unit.ticksPerUnit;
        // For a span of 90 minutes, hours are 1 and minutes 90 % 60 = 30, or 90 when totalsValues
        // has Minutes.
        if (!HasFlag(totalsValues, unit.flag) && unit.modulo != 0) value %= unit.modulo;
        // A negative span has no value above 0, so its units appear only through allowZero.
        const bool shown =
            state.shownUnits < depth && (largerUnitAboveZero || HasFlag(allowZero, unit.flag) || value > 0);
        if (shown) {
            if (HasFlag(convertType, unit.flag))
                Engine::FormatTo(state.buffer, "{0:D2}{1}{2}", value, useLetters ? unit.letter : "", separator);
            ++state.shownUnits;
        }
        // Set after the unit's own test, so it affects smaller units only: exactly one hour still
        // shows "00" minutes when allowZero is None.
        if (value > 0) largerUnitAboveZero = true;
    }
    std::size_t end = state.buffer.size();
    while (end > 0 && state.buffer[end - 1] == separator) --end;
    return state.buffer.substr(0, end);
}

}  // namespace FyrnCommon::Extensions
