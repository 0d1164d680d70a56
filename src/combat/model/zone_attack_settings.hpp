#pragma once
// ZoneAttackSettings: the area of a zone attack: its radius and angle, the
// wait before it hurts, how long it stays off between hurts, and the wait
// after a fire.
#include <boost/describe/class.hpp>

namespace Combat {

struct ZoneAttackSettings {
    float radius = 0;
    float delayToTakeDamage = 0;
    float disableZoneInterval = 0;
    float zoneAngle = 360;
    float delayAfterFire = 0;
};
BOOST_DESCRIBE_STRUCT(ZoneAttackSettings, (),
                      (radius, delayToTakeDamage, disableZoneInterval, zoneAngle, delayAfterFire))

}  // namespace Combat
