#pragma once
// FyrnDateTime: the game clock. Now, Today and UtcNow are the device's clock
// (the stored developer shift is not added to them). The developer's time
// screen shifts the clock with SetTime and AddTime: the shift is kept in
// seconds under "added_date_time_key", and OnDateTimeChanged announces each
// change, on which timers and real-time features move their deadlines.
// Shifting the clock is a developer tool: SetTime and AddTime exist only in
// builds with HF_DEVELOPER_TOOLS; the event exists in every build.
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

#ifdef HF_DEVELOPER_TOOLS
    // The shift becomes dateTime minus the device's local time now; the
    // event carries the new shift minus the stored one.
    static void SetTime(Engine::DateTime dateTime);
    // Adds to the stored shift; the event carries addedTime.
    static void AddTime(Engine::TimeSpan addedTime);
#endif
};

}  // namespace FyrnCommon::CustomTypes
