/*
 * Stores a duration as one signed 64-bit tick count, which the constructors and factories compute
 * from larger units. The part getters split that count into days, hours and so on, and the Total
 * getters express all of it in one unit. Arithmetic and comparison work on the count directly, so
 * how a span was built does not matter afterwards.
 */
#pragma once
// TimeSpan: a signed duration in ticks of 100 ns.
//
// The From* factories take real numbers and round to the nearest tick; a
// value that does not fit (or is not a number) throws std::overflow_error,
// so callers that read durations from saved data check IsRepresentable*
// first.
#include <compare>
#include <cstdint>

namespace Engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // These constants are 64-bit because the larger ones pass the range of a 32-bit int: a day is
    // 864,000,000,000 ticks.
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer does not silently turn into a duration in ticks.
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Parts may exceed their usual range and simply add up: 0 days, 0 hours, 90 minutes, 0 seconds
    // is 1 h 30 min. Each int is widened to 64 bits by its constant before the multiplication.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    // Whether FromSeconds accepts the value (finite and within range).
    static bool IsRepresentableSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // The cast loses nothing, as the longest span is 10,675,199 days.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Dividing gives whole hours and the remainder drops full days: 90,061 s is 25 h, so Days is 1
    // and Hours is 1. Both operations truncate toward zero, so the parts of a negative span are
    // negative or zero: -90 s has Minutes -1 and Seconds -30.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // Converting before the division keeps the fraction, so 90 s has TotalMinutes 1.5 where
    // Minutes gives 1.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks_ -= other.ticks_;
        return *this;
    }
    // Compares the tick counts and also supplies equality, so 90 minutes equals 1 h 30 min.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Engine
