#pragma once
// DurationSettings: the authored form of a duration (days, hours, minutes,
// seconds), as settings and remote records write it: an object of the four
// integers. Its working time span and texts come with the timers.
#include <boost/describe/class.hpp>

namespace Core {

struct DurationSettings {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    DurationSettings() = default;
    DurationSettings(int days, int hours, int minutes, int seconds)
        : days(days), hours(hours), minutes(minutes), seconds(seconds) {}
};
BOOST_DESCRIBE_STRUCT(DurationSettings, (), (days, hours, minutes, seconds))

}  // namespace Core
