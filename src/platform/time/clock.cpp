/*
 * Keeps one shared clock source and answers the time-zone questions through it. Current holds the
 * source, SetSource replaces it, and offset queries go through Source to whichever one is
 * installed. A local time has no direct lookup, so its offset is found by asking twice with
 * universal times.
 */
#include "platform/time/clock.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

std::shared_ptr<IClockSource>& Current() {
    static std::shared_ptr<IClockSource> source = std::make_shared<SystemClock>();
    // Runs once, on the first call. The reset installs a fresh system clock, not null, because
    // Source dereferences the pointer.
    static const bool registered = StaticReset::Register([] { source = std::make_shared<SystemClock>(); });
    (void)registered;
    return source;
}

}  // namespace

std::int64_t SystemClock::UtcNowTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::UnixEpochTicks + hundredNs.count();
}

TimeSpan SystemClock::UtcOffsetAt(std::int64_t utcTicks) {
    // Seconds since 1970, kept within the years 1 to 9999.
    std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    seconds = std::clamp<std::int64_t>(seconds, -62'135'596'800, 253'402'300'799);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return TimeSpan::Zero();
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

void Clock::SetSource(std::shared_ptr<IClockSource> source) {
    Current() = source ? std::move(source) : std::make_shared<SystemClock>();
}

IClockSource& Clock::Source() { return *Current(); }

TimeSpan Clock::OffsetAtUtc(std::int64_t utcTicks) { return Source().UtcOffsetAt(utcTicks); }

TimeSpan Clock::OffsetAtLocal(std::int64_t localTicks) {
    // The offset at the universal time that the first guess gives; exact
    // everywhere except within the hour a daylight-saving change repeats.
    TimeSpan guess = OffsetAtUtc(localTicks);
    // With +1 h before and +2 h after a change at 01:00 universal, local 01:30 first guesses +2 h,
    // then looks up 23:30 the day before and gets +1 h.
    return OffsetAtUtc(localTicks - guess.Ticks());
}

}  // namespace Engine
