#pragma once
// What units see of the weapons of the combat subsystem: the weapon in a
// unit's hand and its attack component. Combat's Weapon and
// BaseAttackComponent implement these; units never include combat.
#include "units/core/combat_type.hpp"

namespace Units {

class IAttackComponent {
public:
    virtual ~IAttackComponent() = default;
    // Unless the attack may run without enemies, the fire delay restarts at
    // 0 with the first-attack delay as the next delay.
    virtual void ResetFireDelay() = 0;
};

class IWeapon {
public:
    virtual ~IWeapon() = default;
    // The distance within which a unit holding the weapon stops walking
    // toward its target.
    virtual float WalkRadius() const = 0;
    // The weapon's attack component, or none.
    virtual IAttackComponent* AttackComponent() const = 0;
    // The weapon's own physics on or off (a dead unit's weapon goes off).
    virtual void SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) = 0;
    // The weapon's combat kind; the unit's animation chooses its clips and
    // attack speed by it.
    virtual Units::CombatType CombatType() const = 0;
    // The distance at which the weapon hits, and the larger one at which a
    // unit holding it starts aiming.
    virtual float AttackRadius() const = 0;
    virtual float AimRadius() const = 0;
};

}  // namespace Units
