#pragma once
// DamagePerMultiplyTargetsInfo: one damage step by target position: from
// the count-th target of an attack on, its damage is multiplied by
// multiplier.
#include <boost/describe/class.hpp>

namespace Combat {

struct DamagePerMultiplyTargetsInfo {
    int count = 0;
    float multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(DamagePerMultiplyTargetsInfo, (), (count, multiplier))

}  // namespace Combat
