#pragma once
// DamageOverTimeZoneRemoteInfo: the remote values of one overlap damage zone
// of a level, found by the zone's id: whether it is active, its damage per
// hit, the wait before each damage period and the period's length. An
// element of the level's remote list of zones; the JSON keys are the field
// names.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>

namespace Combat {

struct DamageOverTimeZoneRemoteInfo {
    std::string id;
    bool isEnabled = false;
    int damage = 0;
    float delayToTakeDamage = 0;
    float damageDuration = 0;

    DamageOverTimeZoneRemoteInfo() = default;
    DamageOverTimeZoneRemoteInfo(std::string id, bool isEnabled, int damage, float delayToTakeDamage,
                                 float damageDuration)
        : id(std::move(id)),
          isEnabled(isEnabled),
          damage(damage),
          delayToTakeDamage(delayToTakeDamage),
          damageDuration(damageDuration) {}

    DamageOverTimeZoneRemoteInfo Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(DamageOverTimeZoneRemoteInfo, (), (id, isEnabled, damage, delayToTakeDamage, damageDuration))

}  // namespace Combat
