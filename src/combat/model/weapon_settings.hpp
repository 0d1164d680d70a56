#pragma once
// WeaponSettings: the reach of a weapon for one unit type
// (WeaponSettingsByUnitType), applied at each equip. A negative aimAngle
// stands for attackAngle and a negative extraExitRadius for attackRadius;
// the push forces count only when shouldOverridePushForces is set.
#include <boost/describe/class.hpp>

#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {

struct WeaponSettings {
    float zOffsetForAttackAngledArea = 0;
    float aimAngle = -1;
    float aimRadius = 0;
    float attackRadius = 0;
    float attackAngle = 0;
    float walkRadius = 0;
    float extraExitRadius = -1;
    bool shouldOverridePushForces = false;
    float pushForce = -1;
    float criticalPushForce = -1;
};
BOOST_DESCRIBE_STRUCT(WeaponSettings, (),
                      (zOffsetForAttackAngledArea, aimAngle, aimRadius, attackRadius, attackAngle, walkRadius,
                       extraExitRadius, shouldOverridePushForces, pushForce, criticalPushForce))

struct WeaponSettingsByUnitType {
    Units::UnitType unitType = Units::UnitType::None;
    WeaponSettings settings;
};
BOOST_DESCRIBE_STRUCT(WeaponSettingsByUnitType, (), (unitType, settings))

}  // namespace Combat
