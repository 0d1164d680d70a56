#pragma once
// WeaponThrowComponent: the attack of a weapon that is thrown itself (a
// throwing axe). Fire plays the shooter's FirstHit attack animation (a
// critical throw too), remembers the target and starts the release.
//
// The release throws only while the target exists, is alive and lies
// within the shooter's facing: 2 less the facing measure against the
// shooter's rotation transform (0 straight ahead, 2 straight behind) below
// attackAngleVariation. Otherwise nothing is used and the weapon stays in
// the hand. The throw: the weapon goes under the current level (the scene
// root without one) with physics and collision on, its collider on
// "Bullet" for a player's throw else "EnemyBullet", ignoring the shooter's
// colliders; the rigidbody gets the horizontal direction to the target x
// force x its mass as a plain force; the weapon raises its shot and its
// drop; the collide damage component is armed (no destroy after the hit,
// the push along the throw direction); the unit lets the weapon go
// (SwitchWeapon None).
//
// The first hit (Weapon_OnHit) lays the weapon down: its collider goes to
// "GroundObejct" and stops ignoring the shooter. Modificators apply to
// every hit in list order; when a hit took damage the weapon reports the
// hit, spends a throw (unless it cannot waste bullets), reports the fire
// and the damage, and is destroyed when no throw is left. A hit that took
// no damage (the ground, a dead unit) uses nothing.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/weapon_components/weapon_base_throw_component.hpp"

namespace Combat {

class WeaponCollideDamageComponent;

class WeaponThrowComponent : public WeaponBaseThrowComponent {
public:
    float attackAngleVariation = 1;
    Engine::Ref<WeaponCollideDamageComponent> weaponCollideDamageComponent;

    void Fire(bool isDeathAttack) override;
    void Weapon_OnHit(const std::vector<HitInfo>& hits);

    BOOST_DESCRIBE_CLASS(WeaponThrowComponent, (WeaponBaseThrowComponent),
                         (attackAngleVariation, weaponCollideDamageComponent), (), ())

private:
    void Release(bool isDeathAttack);
    bool Faces(Units::BaseObject& target) const;
};

}  // namespace Combat
