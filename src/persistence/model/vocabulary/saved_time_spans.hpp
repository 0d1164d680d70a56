#pragma once
// SavedTimeSpans: time spans between saved date-times, measured between
// instants (universal time), so that a daylight-saving or time-zone change
// moves nothing. Elapsed is real time gone by: a device clock moved
// backwards gives zero, never a negative span.
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace Persistence {

class SavedTimeSpans {
public:
    static Engine::TimeSpan Between(Engine::DateTime from, Engine::DateTime to) {
        return to.ToUniversalTime() - from.ToUniversalTime();
    }
    static Engine::TimeSpan Elapsed(Engine::DateTime from, Engine::DateTime to) {
        Engine::TimeSpan span = Between(from, to);
        return span.Ticks() < 0 ? Engine::TimeSpan(0) : span;
    }
};

}  // namespace Persistence
