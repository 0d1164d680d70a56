#pragma once
// FyrnDateTime: the game clock. Now, Today and UtcNow are the device's clock
// (the stored developer shift is not added to them). The developer's time
// screen shifts the clock with SetTime and AddTime: the shift is kept in
// seconds under "added_date_time_key", and OnDateTimeChanged announces each
// change, on which timers and real-time features move their deadlines.
// Shifting the clock is a developer tool: SetTime and AddTime exist only in
// builds with HF_DEVELOPER_TOOLS; the event exists in every build.
//
// Time rules for every real-time feature:
// - Elapsed real time is measured between instants (universal time), never
//   between two readings of the local wall clock, so a daylight-saving or
//   time-zone change moves no deadline. ElapsedSeconds does this.
// - A device clock moved backwards gives zero elapsed time, never negative
//   time: nobody gains time by setting the clock back.
// - The developer clock shift (SetTime / AddTime) is separate: it moves
//   deadlines only through OnDateTimeChanged, by the announced change, which
//   may be negative.
// - Stored date-times keep their specified forms (the decimal 64-bit binary
//   form; local times stay local): these rules change how elapsed time is
//   computed, not what is saved.
#include "platform/events/event.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace FyrnCommon::CustomTypes {

class FyrnDateTime {
public:
    // Raised with the change of the clock shift.
    static Engine::Event<Engine::TimeSpan>& OnDateTimeChanged();

    static Engine::DateTime Now() { return Engine::DateTime::Now(); }
    static Engine::DateTime Today() { return Engine::DateTime::Today(); }
    static Engine::DateTime UtcNow() { return Engine::DateTime::UtcNow(); }

    // Seconds of real time from `from` to `to`: both are taken to universal
    // time first (a local time by the offset in force at that time), and a
    // negative result (a clock set back) gives 0.
    static double ElapsedSeconds(Engine::DateTime from, Engine::DateTime to);

#ifdef HF_DEVELOPER_TOOLS
    // The shift becomes dateTime minus the device's local time now; the
    // event carries the new shift minus the stored one.
    static void SetTime(Engine::DateTime dateTime);
    // Adds to the stored shift; the event carries addedTime.
    static void AddTime(Engine::TimeSpan addedTime);
#endif
};

}  // namespace FyrnCommon::CustomTypes
