#pragma once
// DateTime: an instant or a wall-clock time in ticks of 100 ns since
// 0001-01-01 00:00 (proleptic Gregorian calendar), with a kind that says
// whether it is universal time, the device's local time or unspecified.
//
// Comparison and subtraction look at the ticks only, not at the kind: two
// values of different kinds are compared as they read on a clock.
//
// The 64-bit binary form (ToBinary / FromBinary) is the saved form of a
// date-time: the two top bits hold the kind (00 unspecified, 01 UTC, 10
// local) and the low 62 bits the ticks. A local time is stored as its UTC
// ticks, moved by the local offset that applies at that time (2^62 is added
// when that makes them negative), so with its top bit set a local time reads
// as a negative decimal number; reading moves it back to local time by the
// offset that applies when it is read.
//
// Now, UtcNow and Today read the clock source of platform/time/clock.hpp,
// which tests replace to move time.
#include <cstdint>
#include <string>

#include "platform/time/time_span.hpp"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks of 1970-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The minimum date-time, unspecified.
    constexpr DateTime() = default;
    // Throws std::out_of_range when the ticks lie outside MinTicks..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // The current local time, the current universal time and the current
    // local date (midnight, local kind).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The arithmetic throws std::out_of_range when the result leaves the
    // range of date-times.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Universal time from a local or unspecified value (unspecified counts
    // as local); local time from a universal or unspecified value
    // (unspecified counts as universal). Results past either end of the
    // range are clamped to it.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    std::int64_t ToBinary() const;
    // Throws std::invalid_argument for a value that is no date-time.
    static DateTime FromBinary(std::int64_t data);
    static bool TryFromBinary(std::int64_t data, DateTime& out);

    // ISO 8601 with up to seven fraction digits (trailing zeros dropped),
    // "Z" for universal time and the offset for local time:
    // "2024-05-01T13:45:10.5Z", "2024-05-01T15:45:10.5+02:00".
    std::string ToIsoString() const;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
