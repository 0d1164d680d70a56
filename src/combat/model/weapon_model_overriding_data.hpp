#pragma once
// WeaponModelOverridingData: the weapon's own record among the overriding
// records a weapon dispatches: its per-unit values (radii, angles, the
// angled area's offset) and push forces. A number of 0 or more replaces the
// weapon's value, a negative one or a float that is not a number keeps it;
// shouldOverridePushForces True turns push-force overriding on, False and
// None turn it off. Every number is -1 in a new record.
#include <boost/describe/class.hpp>
#include <memory>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "core/settings/bool_enum.hpp"

namespace Combat {

class WeaponModelOverridingData : public IWeaponOverridingData {
public:
    float aimRadius = -1;
    float attackRadius = -1;
    float aimAngle = -1;
    float attackAngle = -1;
    float zOffsetForAttackAngledArea = -1;
    float walkRadius = -1;
    Core::BoolEnum shouldOverridePushForces = Core::BoolEnum::None;
    float pushForce = -1;
    float criticalPushForce = -1;

    // A member-wise copy.
    std::shared_ptr<WeaponModelOverridingData> Clone() const {
        return std::make_shared<WeaponModelOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(WeaponModelOverridingData, (),
                         (aimRadius, attackRadius, aimAngle, attackAngle, zOffsetForAttackAngledArea, walkRadius,
                          shouldOverridePushForces, pushForce, criticalPushForce),
                         (), ())
};

}  // namespace Combat
