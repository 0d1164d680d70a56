/*
 * Turns the inherited attack into a single contact hit per arming: SetDamage opens a latch, and
 * the first collision closes it and attacks.
 */
#include "combat/weapon_components/weapon_collide_damage_component.hpp"

#include "platform/physics/physics_types.hpp"

namespace Combat {

void WeaponCollideDamageComponent::SetDamage(DamageFunction value, bool critical, Units::BaseObject* by,
                                             bool destroyAfterHit, HitAnyCallback hitAny, HitCallback hitCallback) {
    WeaponCollisionDamageComponent::SetDamage(std::move(value), critical, by, destroyAfterHit, std::move(hitAny),
                                              std::move(hitCallback));
    canCollide = true;
}

void WeaponCollideDamageComponent::OnCollisionEnter(const Engine::Collision& collision) {
    if (!canCollide) return;
    // Cleared before the attack, because a hit callback may arm again and clearing afterwards
    // would wipe that new arming.
    canCollide = false;
    AttackCollider(collision.collider);
}

}  // namespace Combat
