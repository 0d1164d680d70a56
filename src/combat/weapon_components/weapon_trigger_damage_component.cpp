/*
 * Turns trigger contacts into single hits per body while a weapon is armed. Awake keeps the
 * trigger off, Initialize connects it to Enter, and SetDamage opens a new round by clearing the
 * list of bodies and switching the trigger on. Enter filters each contact and passes what is left
 * to the base class's AttackCollider.
 */
#include "combat/weapon_components/weapon_trigger_damage_component.hpp"

#include <algorithm>

#include "combat/weapon.hpp"
#include "platform/physics/collider.hpp"
#include "units/base_object.hpp"

namespace Combat {

void WeaponTriggerDamageComponent::Awake() {
    WeaponCollisionDamageComponent::Awake();
    if (auto* trigger = attackTrigger.Get()) {
        // The tracker may wake after this component: its collider is found
        // here as it would find it.
        if (!trigger->mainCollider.IsSet()) trigger->Awake();
        trigger->Disable();
    }
}

void WeaponTriggerDamageComponent::Initialize(Weapon* value) {
    WeaponCollisionDamageComponent::Initialize(value);
    entered_.Reset();
    weaponDestroyed_.Reset();
    if (auto* trigger = attackTrigger.Get())
        entered_ = trigger->OnEnter.Subscribe([this](Engine::Collider*, Engine::Collider* other) { Enter(other); });
    if (value != nullptr) weaponDestroyed_ = value->OnDestroyed.Subscribe([this](Weapon*) { Weapon_OnDestroyed(); });
}

void WeaponTriggerDamageComponent::SetDamage(DamageFunction value, bool critical, Units::BaseObject* by,
                                             bool destroyAfterHit, HitAnyCallback hitAny, HitCallback hitCallback) {
    WeaponCollisionDamageComponent::SetDamage(std::move(value), critical, by, destroyAfterHit, std::move(hitAny),
                                              std::move(hitCallback));
    // Cleared before the trigger goes on, so that a contact from the new round is not refused
    // because of the last one.
    attacked.clear();
    if (auto* trigger = attackTrigger.Get()) trigger->Enable();
}

void WeaponTriggerDamageComponent::Disable() {
    if (auto* trigger = attackTrigger.Get()) trigger->Disable();
}

void WeaponTriggerDamageComponent::Enter(Engine::Collider* other) {
    if (other == nullptr || other->isTrigger) return;
    const Engine::Transform* key = BodyOf(*other);
    if (const Units::BaseObject* thrower = owner.Get(); thrower != nullptr && key == thrower->transform()) return;
    if (std::find(attacked.begin(), attacked.end(), key) != attacked.end()) return;
    // Noted before the attack, so another contact raised during it already finds the body. A body
    // with three colliders is attacked at the first and skipped at the other two.
    attacked.push_back(key);
    AttackCollider(other);
}

void WeaponTriggerDamageComponent::Weapon_OnDestroyed() {
    entered_.Reset();
    weaponDestroyed_.Reset();
    Disable();
}

void WeaponTriggerDamageComponent::OnDestroy() {
    entered_.Reset();
    weaponDestroyed_.Reset();
}

}  // namespace Combat
