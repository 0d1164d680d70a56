#pragma once
// Clock: the source of the device's current time and of its local offset
// from universal time. The system source reads the operating system; tests
// install a ManualClock and move it.
#include <cstdint>
#include <memory>

#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace Engine {

class IClockSource {
public:
    virtual ~IClockSource() = default;
    // Now, in ticks of universal time.
    virtual std::int64_t UtcNowTicks() = 0;
    // The local offset (local minus universal) in force at a universal time.
    virtual TimeSpan UtcOffsetAt(std::int64_t utcTicks) = 0;
};

// The operating system's clock and time zone.
class SystemClock final : public IClockSource {
public:
    std::int64_t UtcNowTicks() override;
    TimeSpan UtcOffsetAt(std::int64_t utcTicks) override;
};

// A clock that moves only when told to, with a fixed local offset.
class ManualClock final : public IClockSource {
public:
    explicit ManualClock(DateTime utcNow = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                         TimeSpan utcOffset = TimeSpan::Zero())
        : utcTicks_(utcNow.Ticks()), offset_(utcOffset) {}

    std::int64_t UtcNowTicks() override { return utcTicks_; }
    TimeSpan UtcOffsetAt(std::int64_t) override { return offset_; }

    void SetUtcNow(DateTime utcNow) { utcTicks_ = utcNow.Ticks(); }
    void Advance(TimeSpan span) { utcTicks_ += span.Ticks(); }
    void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

private:
    std::int64_t utcTicks_;
    TimeSpan offset_;
};

class Clock {
public:
    // Replaces the source (null restores the system clock). Platform::Reset
    // restores the system clock.
    static void SetSource(std::shared_ptr<IClockSource> source);
    static IClockSource& Source();

    static std::int64_t UtcNowTicks() { return Source().UtcNowTicks(); }
    // The local offset in force at a universal time.
    static TimeSpan OffsetAtUtc(std::int64_t utcTicks);
    // The local offset in force at a local wall-clock time.
    static TimeSpan OffsetAtLocal(std::int64_t localTicks);
};

}  // namespace Engine
