#pragma once
// Weapon: the weapon scene component (a template and the instance in a
// unit's hand). This is its first form, with what the units read: the walk
// radius and the attack component.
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

    float WalkRadius() const override { return walkRadius; }
    Units::IAttackComponent* AttackComponent() const override { return attackComponent.Get(); }

    BOOST_DESCRIBE_CLASS(Weapon, (), (walkRadius, attackComponent), (), ())
};

}  // namespace Combat
