#pragma once
// Weapon: the weapon scene component (a template and the instance in a
// unit's hand). This is its first form, with what the units read: the walk
// radius, the attack component, the combat kind and the attack and aim
// radii.
#include <boost/describe/class.hpp>

#include "combat/base_attack_component.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/core/i_weapon.hpp"

namespace Combat {

class Weapon : public Engine::Behaviour, public Units::IWeapon {
public:
    // Within this distance of its target a unit holding the weapon stops
    // walking.
    float walkRadius = 0;
    Engine::Ref<BaseAttackComponent> attackComponent;
    Units::CombatType combatType = Units::CombatType::None;
    // Within attackRadius the weapon hits; within aimRadius a unit holding it
    // aims.
    float attackRadius = 0;
    float aimRadius = 0;

    float WalkRadius() const override { return walkRadius; }
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }
    Units::CombatType CombatType() const override { return combatType; }
    float AttackRadius() const override { return attackRadius; }
    float AimRadius() const override { return aimRadius; }

    BOOST_DESCRIBE_CLASS(Weapon, (), (walkRadius, attackComponent, combatType, attackRadius, aimRadius), (), ())
};

}  // namespace Combat
