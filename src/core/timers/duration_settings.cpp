/*
 * Turns days, hours, minutes and seconds into a time span, totals, a clamped factor and short
 * texts. The constructors build the span from the four parts; sums run in 64 bits and are clamped
 * when they leave. TotalSeconds keeps its first result, while the span is read anew for each
 * factor or text.
 */
#include "core/timers/duration_settings.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "platform/util/format.hpp"

namespace Core {
namespace {

std::int64_t SumSeconds(int days, int hours, int minutes, int seconds) {
    return static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
           static_cast<std::int64_t>(minutes) * 60 + seconds;
}

// Holds a sum outside the int range at INT_MIN or INT_MAX, where a plain cast would wrap.
int ToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

DurationSettings::DurationSettings() : timeSpan(CreateTimeSpan()) {}

// CreateTimeSpan reads the four parts, so the class must declare them before timeSpan.
DurationSettings::DurationSettings(int days, int hours, int minutes, int seconds)
    : days(days), hours(hours), minutes(minutes), seconds(seconds), timeSpan(CreateTimeSpan()) {}

// Only whole parts are taken over, so a fraction of a second is lost.
DurationSettings::DurationSettings(Engine::TimeSpan span)
    : days(span.Days()),
      hours(span.Hours()),
      minutes(span.Minutes()),
      seconds(span.Seconds()),
      timeSpan(CreateTimeSpan()) {}

Engine::TimeSpan DurationSettings::CreateTimeSpan() const {
    // At most about 1.9e14 seconds, far inside a 64-bit count; the ticks are
    // held at the ends of a time span.
    std::int64_t total = SumSeconds(days, hours, minutes, seconds);
    // Testing against the limit before multiplying keeps the tick product from overflowing.
    constexpr std::int64_t limit = INT64_MAX / Engine::TimeSpan::TicksPerSecond;
    if (total > limit) return Engine::TimeSpan::MaxValue();
    if (total < -limit) return Engine::TimeSpan::MinValue();
    return Engine::TimeSpan(total * Engine::TimeSpan::TicksPerSecond);
}

int DurationSettings::TotalSeconds() {
    if (!totalSeconds) totalSeconds = GetTotalSeconds();
    return *totalSeconds;
}

int DurationSettings::GetTotalSeconds() const { return ToInt(SumSeconds(days, hours, minutes, seconds)); }

int DurationSettings::GetTotalMinutes() const {
    // Seconds are dropped, not rounded: 1 hour, 2 minutes and 59 seconds give 62.
    return ToInt(static_cast<std::int64_t>(days) * 1440 + static_cast<std::int64_t>(hours) * 60 + minutes);
}

float DurationSettings::TimeSpanFactor(bool isInverse) {
    int total = TotalSeconds();
    // Guards the division below.
    if (total == 0) return 0.0f;
    double t = total;
    double s = timeSpan.TotalSeconds();
    // With a total of 200 and a span of 50 seconds this is 0.25, or 0.75 when inverse.
    double factor = isInverse ? (t - s) / t : s / t;
    return static_cast<float>(std::clamp(factor, 0.0, 1.0));
}

std::string DurationSettings::GetFullDurationTimeString(int depth) const {
    return DurationText(days, hours, minutes, seconds, depth);
}

std::string DurationSettings::GetTimeSpanTimeString(int depth) const {
    // The span carries units over: 90 authored minutes read "1h 30m" here but "90m" in
    // GetFullDurationTimeString.
    return DurationText(timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds(), depth);
}

std::string DurationSettings::DurationText(int days, int hours, int minutes, int seconds, int depth) {
    // Zero parts are skipped and do not count toward depth.
    const std::pair<int, char> parts[] = {{days, 'd'}, {hours, 'h'}, {minutes, 'm'}, {seconds, 's'}};
    std::string text;
    int count = 0;
    for (const auto& [value, letter] : parts) {
        // Negative parts are skipped too. At depth 2, 1 day, 5 minutes and 9 seconds give "1d 5m".
        if (value <= 0 || count >= depth) continue;
        if (count > 0) text += ' ';
        Engine::FormatTo(text, "{0}{1}", value, letter);
        ++count;
    }
    return text.empty() ? std::string(DEFAULT_TEXT) : text;
}

}  // namespace Core
