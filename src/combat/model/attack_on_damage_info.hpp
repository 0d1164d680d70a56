#pragma once
// AttackOnDamageInfo: the death attack of a melee weapon: its fixed
// damage, the sphere it hits (offset from the check point against its
// forward, and radius), the wait before the next fire, the delay of its hit
// and the attack it plays.
#include <boost/describe/class.hpp>

#include "combat/model/attack_info.hpp"

namespace Combat {

struct AttackOnDamageInfo {
    int damage = 0;
    float damageOffset = 0;
    float damageRadius = 0;
    float fireDelay = 0;    // seconds
    float damageDelay = 0;  // seconds
    Core::AttackInfo attackInfo;
};
BOOST_DESCRIBE_STRUCT(AttackOnDamageInfo, (), (damage, damageOffset, damageRadius, fireDelay, damageDelay, attackInfo))

}  // namespace Combat
