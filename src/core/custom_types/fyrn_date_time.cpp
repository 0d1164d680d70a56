/*
 * Measures elapsed time between instants and, with HF_DEVELOPER_TOOLS, moves the clock shift
 * stored in the preferences. Both setters write the new shift before raising the event, so a
 * listener that reads the stored value finds it up to date.
 */
#include "core/custom_types/fyrn_date_time.hpp"

#include <cmath>

#include "persistence/prefs/common_prefs.hpp"
#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::CustomTypes {

Engine::Event<Engine::TimeSpan>& FyrnDateTime::OnDateTimeChanged() {
    static Engine::Event<Engine::TimeSpan> event;
    // A static initialiser runs once, on the first call, so the clearing hook is registered a
    // single time however often the event is asked for.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

double FyrnDateTime::ElapsedSeconds(Engine::DateTime from, Engine::DateTime to) {
    double seconds = (to.ToUniversalTime() - from.ToUniversalTime()).TotalSeconds();
    return seconds > 0 ? seconds : 0.0;
}

#ifdef HF_DEVELOPER_TOOLS
namespace {

// The stored shift; a corrupt value (not a number, or too large for a
// duration) counts as no shift, with one error line.
Engine::TimeSpan StoredShift() {
    double seconds = Persistence::CommonPrefs::AddedDateTimeSeconds();
    if (Engine::TimeSpan::IsRepresentableSeconds(seconds)) return Engine::TimeSpan::FromSeconds(seconds);
    Engine::Log::Error("FyrnDateTime: the stored clock shift is no duration; it counts as 0");
    return Engine::TimeSpan::Zero();
}

}  // namespace

void FyrnDateTime::SetTime(Engine::DateTime dateTime) {
    Engine::TimeSpan shift = dateTime - Engine::DateTime::Now();
    // The old shift has to be read before it is overwritten: with 3600 s stored and a dateTime
    // 5400 s ahead of now, the event carries 1800 s.
    Engine::TimeSpan change = shift - StoredShift();
    Persistence::CommonPrefs::SetAddedDateTimeSeconds(shift.TotalSeconds());
    OnDateTimeChanged().Raise(change);
}

void FyrnDateTime::AddTime(Engine::TimeSpan addedTime) {
    Persistence::CommonPrefs::SetAddedDateTimeSeconds(StoredShift().TotalSeconds() + addedTime.TotalSeconds());
    OnDateTimeChanged().Raise(addedTime);
}
#endif  // HF_DEVELOPER_TOOLS

}  // namespace FyrnCommon::CustomTypes
