#pragma once
// The attack overriding records: per-unit-type replacements of a weapon's
// attack settings, applied by the unit overriding mechanism, the remote
// weapon configuration and the weapon-switching components. A negative
// number, the all-layers mask (-1) and BoolEnum None keep the attack's own
// value. All are cloned as shallow copies, except that a switch record
// clones its inner record.
//
// The JSON keys are the field names. The remote weapon configuration spells
// the critical-attack switch with a Cyrillic first letter (U+0441), which no
// C++ identifier here carries: the field canUseCriticalAttack is read and
// written under that key (SerializedFieldName).
#include <boost/describe/class.hpp>
#include <cstring>
#include <memory>

#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "core/settings/bool_enum.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Units {

class AttackWeaponOverridingData : public IOverridingData, public Combat::IWeaponOverridingData {
public:
    // The remote key of canUseCriticalAttack: "сanUseCriticalAttack" with a
    // Cyrillic es.
    static constexpr const char* CAN_USE_CRITICAL_ATTACK_KEY =
        "\xd1\x81"
        "anUseCriticalAttack";

    float damageDelay = -1;
    float criticalDamageDelay = -1;
    float damageRadius = -1;
    int damage = -1;
    float criticalDamageCoefficient = -1;
    float fireDelay = -1;
    float firstAttackDelay = -1;
    float additionalFireDelayAfterCritical = -1;
    float armorDamage = -1;
    int attacksCount = -1;
    Core::BoolEnum canUseCriticalAttack = Core::BoolEnum::None;
    int attackLayerMask = -1;  // a layer mask as its bits

    static const char* SerializedFieldName(const char* fieldName) {
        return std::strcmp(fieldName, "canUseCriticalAttack") == 0 ? CAN_USE_CRITICAL_ATTACK_KEY : fieldName;
    }
    std::shared_ptr<IOverridingData> Clone() const override {
        return std::make_shared<AttackWeaponOverridingData>(*this);
    }

    BOOST_DESCRIBE_CLASS(AttackWeaponOverridingData, (),
                         (damageDelay, criticalDamageDelay, damageRadius, damage, criticalDamageCoefficient, fireDelay,
                          firstAttackDelay, additionalFireDelayAfterCritical, armorDamage, attacksCount,
                          canUseCriticalAttack, attackLayerMask),
                         (), ())
};

// The kind the unit weapon component takes and gives.
class DefaultAttackWeaponOverridingData : public AttackWeaponOverridingData {
public:
    std::shared_ptr<IOverridingData> Clone() const override {
        return std::make_shared<DefaultAttackWeaponOverridingData>(*this);
    }
    BOOST_DESCRIBE_CLASS(DefaultAttackWeaponOverridingData, (AttackWeaponOverridingData), (), (), ())
};

// The zone attack's settings on top.
class ZoneAttackWeaponOverridingData : public AttackWeaponOverridingData {
public:
    float delayToTakeDamage = -1;
    float radius = -1;
    float disableZoneInterval = -1;
    float zoneAngle = -1;
    float delayAfterFire = -1;

    std::shared_ptr<IOverridingData> Clone() const override {
        return std::make_shared<ZoneAttackWeaponOverridingData>(*this);
    }
    BOOST_DESCRIBE_CLASS(ZoneAttackWeaponOverridingData, (AttackWeaponOverridingData),
                         (delayToTakeDamage, radius, disableZoneInterval, zoneAngle, delayAfterFire), (), ())
};

// The record a switching component passes for its extra weapon.
class SwitchWeaponOverridingData : public IOverridingData, public Combat::IWeaponOverridingData {
public:
    std::shared_ptr<AttackWeaponOverridingData> attackWeaponOverridingData;  // may be none

    std::shared_ptr<IOverridingData> Clone() const override {
        auto copy = std::make_shared<SwitchWeaponOverridingData>(*this);
        copy->CloneInner();
        return copy;
    }
    BOOST_DESCRIBE_CLASS(SwitchWeaponOverridingData, (), (attackWeaponOverridingData), (), ())

protected:
    void CloneInner() {
        if (attackWeaponOverridingData != nullptr)
            attackWeaponOverridingData =
                std::static_pointer_cast<AttackWeaponOverridingData>(attackWeaponOverridingData->Clone());
    }
};

class DistanceSwitchAttackWeaponOverridingData : public SwitchWeaponOverridingData {
public:
    std::shared_ptr<IOverridingData> Clone() const override {
        auto copy = std::make_shared<DistanceSwitchAttackWeaponOverridingData>(*this);
        copy->CloneInner();
        return copy;
    }
    BOOST_DESCRIBE_CLASS(DistanceSwitchAttackWeaponOverridingData, (SwitchWeaponOverridingData), (), (), ())
};

class OrderSwitchAttackWeaponOverridingData : public SwitchWeaponOverridingData {
public:
    std::shared_ptr<IOverridingData> Clone() const override {
        auto copy = std::make_shared<OrderSwitchAttackWeaponOverridingData>(*this);
        copy->CloneInner();
        return copy;
    }
    BOOST_DESCRIBE_CLASS(OrderSwitchAttackWeaponOverridingData, (SwitchWeaponOverridingData), (), (), ())
};

}  // namespace Units
