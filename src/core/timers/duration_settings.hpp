#pragma once
// DurationSettings: an authored duration (days, hours, minutes, seconds)
// with a working time span that features count down, a progress ratio and
// short texts of its non-zero parts ("1d 5m"; "0s" when nothing shows).
//
// Only the four fields are serialized. The working span is not authored
// data: after reading, it stays zero until ResetTimeSpan or SetTimeSpan.
// TotalSeconds is computed on first use and kept, so later changes of the
// fields do not change it; GetTotalSeconds computes it anew. Sums beyond
// the range of an int (or of a time span) are held at its end rather than
// wrapping, so a corrupt saved value cannot overflow.
#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "platform/time/time_span.hpp"

namespace Core {

class DurationSettings {
public:
    static constexpr const char* DEFAULT_TEXT = "0s";

    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // The working span from the fields as they are now (zero).
    DurationSettings();
    DurationSettings(int days, int hours, int minutes, int seconds);
    // The fields are the span's day, hour, minute and second components
    // (fractions of a second are dropped).
    explicit DurationSettings(Engine::TimeSpan span);

    Engine::TimeSpan TimeSpan() const { return timeSpan; }
    void SetTimeSpan(Engine::TimeSpan span) { timeSpan = span; }
    void ReduceTimeSpan(Engine::TimeSpan span) { timeSpan = timeSpan - span; }
    // The working span becomes the full duration of the fields.
    void ResetTimeSpan() { timeSpan = CreateTimeSpan(); }
    Engine::TimeSpan CreateTimeSpan() const;

    int TotalSeconds();
    int GetTotalSeconds() const;
    // Days, hours and minutes in minutes (the seconds are dropped).
    int GetTotalMinutes() const;

    DurationSettings Clone() const { return *this; }

    // The working span's share of TotalSeconds (the rest of it when
    // inverse), between 0 and 1; 0 for an empty duration.
    float TimeSpanFactor(bool isInverse);

    // At most `depth` non-zero parts of the fields, or of the working span.
    std::string GetFullDurationTimeString(int depth) const;
    std::string GetTimeSpanTimeString(int depth) const;
    static std::string DurationText(int days, int hours, int minutes, int seconds, int depth);

    BOOST_DESCRIBE_CLASS(DurationSettings, (), (days, hours, minutes, seconds), (), ())

private:
    Engine::TimeSpan timeSpan;
    std::optional<int> totalSeconds;
};

}  // namespace Core
