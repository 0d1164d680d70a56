#pragma once
// WeaponTriggerDamageComponent: the trigger damage of a weapon that cuts
// what it passes (the boomerang). Its trigger (attackTrigger) is off from
// the component's creation until SetDamage arms it; arming also forgets
// the bodies hit before. While armed every body that enters the trigger is
// hit once (AttackCollider), however many of its colliders enter: the key
// is the collider's attached rigidbody's transform, else its own. Two
// kinds of contact are no cut: another trigger (detection and pick
// spheres, which stand for no body), and the owner's own body (the
// weapon starts in its thrower's hand). Disable switches the trigger off.
// When the weapon is destroyed the component stops following the trigger
// and switches it off.
#include <boost/describe/class.hpp>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon_components/weapon_collision_damage_component.hpp"
#include "platform/events/event.hpp"

namespace Combat {

class WeaponTriggerDamageComponent : public WeaponCollisionDamageComponent {
public:
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> attackTrigger;

    void Initialize(Weapon* weapon) override;
    void SetDamage(DamageFunction damage, bool isCritical, Units::BaseObject* owner, bool shouldDestroyAfterHit,
                   HitAnyCallback onHitAny, HitCallback hitCallback) override;
    void Disable();
    void Awake() override;
    void OnDestroy() override;
    // The bodies hit since the last arming.
    int AttackedCount() const { return static_cast<int>(attacked.size()); }

    BOOST_DESCRIBE_CLASS(WeaponTriggerDamageComponent, (WeaponCollisionDamageComponent), (attackTrigger), (), ())

private:
    void Enter(Engine::Collider* other);
    void Weapon_OnDestroyed();

    std::vector<const Engine::Transform*> attacked;
    Engine::Subscription entered_;
    Engine::Subscription weaponDestroyed_;
};

}  // namespace Combat
