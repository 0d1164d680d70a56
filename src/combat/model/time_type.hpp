#pragma once
// TimeType: the phase of an overlap damage zone's cycle: none (disabled),
// the wait before a damage period, or the damage period itself.
#include <boost/describe/enum.hpp>

namespace Combat {

enum class TimeType {
    None = 0,
    WaitDamage = 1,
    DamageDuration = 2,
};
BOOST_DESCRIBE_ENUM(TimeType, None, WaitDamage, DamageDuration)

}  // namespace Combat
