/*
 * Converts between a tick count and calendar fields, universal and local time, the 64-bit saved
 * form and ISO text. Calendar fields are recomputed from the ticks on each call through CivilOf,
 * and the field constructor goes the other way through DaysFromCivil. Conversions between local
 * and universal time ask Clock for the offset, so they depend on the source installed at that
 * moment. Clock reads and those two conversions clamp to the range, while the constructors and
 * AddTicks throw.
 */
#include "platform/time/date_time.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/time/clock.hpp"

namespace Engine {
namespace {

constexpr std::uint64_t kKindShift = 62;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
// 2^62, one past the largest value the tick bits hold. MaxTicks lies well below it, which leaves
// room at the top for wrapped negative ticks.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last and one formula fits the month
    // lengths. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
    // 146097 + 135080 - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. On the last day of an era, doe 146096, this
    // gives 146096 - 100 + 4 - 1 = 145999 and year 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970); }

std::int64_t Clamp(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The month is checked before DaysInMonth uses it. Second 60 is refused, so a leap second
    // cannot be represented.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: no such date or time");
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(Clamp(Clock::UtcNowTicks()), DateTimeKind::Utc); }

DateTime DateTime::Now() {
    // Read once, so that the offset belongs to the same instant it is added to.
    std::int64_t utc = Clock::UtcNowTicks();
    return DateTime(Clamp(utc + Clock::OffsetAtUtc(utc).Ticks()), DateTimeKind::Local);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: no such month");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

int DateTime::DayOfYear() const {
    Civil c = CivilOf(ticks_);
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970 - DaysFromCivil(c.year, 1, 1)) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with the room left on each side, since adding first could overflow.
    if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < MinTicks - ticks_))
        throw std::out_of_range("DateTime: the result is out of range");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(ticks_ - Clock::OffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + Clock::OffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // Not clamped, unlike in ToUniversalTime, so the first hours of year 1 keep their value.
        // Local 0001-01-01 00:00 at +1 h gives -36,000,000,000 ticks; adding 2^62 keeps the sign
        // bits out of the kind bits.
        std::int64_t ticks = ticks_ - Clock::OffsetAtLocal(ticks_).Ticks();
        if (ticks < 0) ticks += kTicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMask);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                     (static_cast<std::uint64_t>(kind_) << kKindShift));
}

bool DateTime::TryFromBinary(std::int64_t data, DateTime& out) {
    const auto bits = static_cast<std::uint64_t>(data);
    if ((bits & kLocalMask) != 0) {
        auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
        // Negative universal ticks were stored at the top of the range.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        // Only the lookup time is clamped, not the ticks: -36,000,000,000 at +1 h comes back to 0.
        ticks += Clock::OffsetAtUtc(Clamp(ticks)).Ticks();
        // Small times wrap around to the same time of the first day.
        if (ticks < 0) ticks += TimeSpan::TicksPerDay;
        // Past the upper end the value is refused, not clamped: 23:30 universal on 9999-12-31
        // fails at +1 h, and out keeps its old value.
        if (ticks < MinTicks || ticks > MaxTicks) return false;
        out = DateTime(ticks, DateTimeKind::Local);
        return true;
    }
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > MaxTicks) return false;
    // The top bit is clear here, so the shift yields 0 or 1, both valid kinds.
    out = DateTime(ticks, static_cast<DateTimeKind>(bits >> kKindShift));
    return true;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    DateTime out;
    if (!TryFromBinary(data, out)) throw std::invalid_argument("DateTime: the binary value is no date-time");
    return out;
}

std::string DateTime::ToIsoString() const {
    Civil c = CivilOf(ticks_);
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                          Minute(), Second());
    std::string text(buffer, static_cast<std::size_t>(n));
    auto fraction = static_cast<int>(ticks_ % TimeSpan::TicksPerSecond);
    if (fraction != 0) {
        // Padding to seven digits keeps the place value: 5,000,000 ends as .5 and 50 as .000005. A
        // nonzero fraction guarantees that the trimming stops at a digit.
        std::snprintf(buffer, sizeof buffer, ".%07d", fraction);
        std::string digits(buffer);
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        std::int64_t minutes = Clock::OffsetAtLocal(ticks_).Ticks() / TimeSpan::TicksPerMinute;
        char sign = minutes < 0 ? '-' : '+';
        // The sign is already kept, so -210 minutes prints as -03:30; a negative remainder would
        // put a second sign before the minutes.
        if (minutes < 0) minutes = -minutes;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, static_cast<int>(minutes / 60),
                      static_cast<int>(minutes % 60));
        text += buffer;
    }
    return text;
}

}  // namespace Engine
