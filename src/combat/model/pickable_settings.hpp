#pragma once
// PickableSettings: how a weapon lying in a level is picked up: the speed
// under which it counts as lying still, the wait before it may be picked
// and the delay of the pick animation.
#include <boost/describe/class.hpp>

namespace Combat {

struct PickableSettings {
    float pickableVelocity = 0.5f;
    float pickDelay = 2;
    float pickAnimationDelay = 0.5f;
};
BOOST_DESCRIBE_STRUCT(PickableSettings, (), (pickableVelocity, pickDelay, pickAnimationDelay))

}  // namespace Combat
