#pragma once
// WeaponPackThrowComponent: the attack of a pack held in the hand that
// throws a new item at every attack (a knife pack, throwing jars). Fire
// plays the shooter's attack animation of the record (CriticalHit for a
// critical throw), remembers the target and starts the release.
//
// The release throws only while the target exists and is alive (no facing
// test). The item comes from the object pool at the component's position
// and rotation under the current level, initialised as a plain weapon for
// the shooter's unit type, with the pack's shooter, not pickable, physics
// and collision on, ignoring the shooter's colliders, its collider on
// "Bullet" for a player's throw else "EnemyBullet". Its rigidbody gets the
// horizontal direction to the target x force x the mass of the pack's own
// rigidbody (not the item's) as a plain force; the item raises its drop;
// its collide damage component, when it has one, is armed with the
// record's damage, destroy after the hit, the push along the throw
// direction; an item without one flies and deals nothing. The pack raises
// its shot, spends a throw (unless it cannot waste bullets), reports the
// fire and the damage at once; the throw that leaves none follows its item
// and, once the item is destroyed, the pack leaves the hand
// (SwitchWeapon Destroy).
//
// An item's hit reports the hit and applies modificators to every hit in
// list order.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/weapon_components/weapon_base_throw_component.hpp"
#include "platform/events/event.hpp"

namespace Combat {

class UniversalWeapon;

class WeaponPackThrowComponent : public WeaponBaseThrowComponent {
public:
    Engine::Ref<UniversalWeapon> throwingItemTemplate;

    void Fire(bool isDeathAttack) override;
    void OnObjectDestroyed() override;
    // The item of the latest throw, while it lives.
    UniversalWeapon* ThrowingItem() const { return throwingItem.Get(); }

    BOOST_DESCRIBE_CLASS(WeaponPackThrowComponent, (WeaponBaseThrowComponent), (throwingItemTemplate), (), ())

private:
    void Release(bool isDeathAttack);
    void ThrowingItem_OnHit(const std::vector<HitInfo>& hits);
    void ThrowingItem_OnDestroyed();

    Engine::Ref<UniversalWeapon> throwingItem;
    Engine::Subscription lastItemDestroyed_;
};

}  // namespace Combat
