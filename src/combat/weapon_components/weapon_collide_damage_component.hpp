#pragma once
// WeaponCollideDamageComponent: the collision damage of a flying weapon
// body: armed by SetDamage, it hits once, at the first physical collision
// of the weapon after it (AttackCollider with the other collider); later
// collisions do nothing until the next arming. It sits on the object of
// the weapon's rigidbody, which hears the collisions.
#include <boost/describe/class.hpp>

#include "combat/weapon_components/weapon_collision_damage_component.hpp"

namespace Engine {
class Collision;
}

namespace Combat {

class WeaponCollideDamageComponent : public WeaponCollisionDamageComponent {
public:
    void SetDamage(DamageFunction damage, bool isCritical, Units::BaseObject* owner, bool shouldDestroyAfterHit,
                   HitAnyCallback onHitAny, HitCallback hitCallback) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    bool CanCollide() const { return canCollide; }

    BOOST_DESCRIBE_CLASS(WeaponCollideDamageComponent, (WeaponCollisionDamageComponent), (), (), ())

private:
    bool canCollide = false;
};

}  // namespace Combat
