#pragma once
// AttackSettings: the attack values of a weapon's attack component for one
// unit type (AttackSettingsByUnitType), applied at each equip. DamageArea is
// the sphere of a melee hit: its radius and its offset from the weapon's
// check point.
#include <boost/describe/class.hpp>

#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {

struct DamageArea {
    float damageRadius = 0.3f;
    float damageOffset = 0.3f;
};
BOOST_DESCRIBE_STRUCT(DamageArea, (), (damageRadius, damageOffset))

struct AttackSettings {
    float firstAttackDelay = 0;
    float fireDelay = 1;
    float additionalDelayAfterCritical = 0.5f;
    int damage = 1;
    float armourDamage = 1;
    // 0 to 1: the spread of a randomised wait around fireDelay.
    float fireVariation = 0;
    DamageArea damageArea;
    DamageArea criticalDamageArea;
    int attackLayerMask = -1;
    float damageDelay = 0;
    float criticalDamageDelay = 0;
    float criticalDamageMultiplier = 1;
};
BOOST_DESCRIBE_STRUCT(AttackSettings, (),
                      (firstAttackDelay, fireDelay, additionalDelayAfterCritical, damage, armourDamage, fireVariation,
                       damageArea, criticalDamageArea, attackLayerMask, damageDelay, criticalDamageDelay,
                       criticalDamageMultiplier))

struct AttackSettingsByUnitType {
    Units::UnitType unitType = Units::UnitType::None;
    AttackSettings settings;
};
BOOST_DESCRIBE_STRUCT(AttackSettingsByUnitType, (), (unitType, settings))

}  // namespace Combat
