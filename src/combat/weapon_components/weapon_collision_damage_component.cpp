/*
 * Resolves a touch into damage, push and optional splash, then reports the hits. SetDamage stores
 * what the next hit uses, and LateUpdate tracks the movement that gives a hit its contact point
 * and direction. AttackCollider, called by derived classes, builds a record for each body, passes
 * it to TryDealDamage and collects the outcome for the callbacks. Damage, pushes and callbacks run
 * outside code that may destroy the component or its target, so weak references are tested before
 * either is used again.
 */
#include "combat/weapon_components/weapon_collision_damage_component.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <span>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/base_object.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"

namespace Combat {
namespace {

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

glm::vec3 Horizontal(const glm::vec3& v) { return Normalized(glm::vec3(v.x, 0.0f, v.z)); }

}  // namespace

// Without this start value the first LateUpdate would measure the movement from the origin: a
// weapon appearing at (5, 0, 0) would seem to have moved 5 units.
void WeaponCollisionDamageComponent::Awake() { previousPosition = transform()->position(); }

void WeaponCollisionDamageComponent::LateUpdate() {
    const glm::vec3 position = transform()->position();
    // The difference must be taken before previousPosition is overwritten. A hit between two
    // updates uses the figures of the last one.
    lastDistance = position - previousPosition;
    previousPosition = position;
}

void WeaponCollisionDamageComponent::SetDamage(DamageFunction value, bool critical, Units::BaseObject* by,
                                               bool destroyAfterHit, HitAnyCallback hitAny, HitCallback hitCallback) {
    damage = std::move(value);
    isCritical = critical;
    owner = by;
    shouldDestroyAfterHit = destroyAfterHit;
    onHitAny = std::move(hitAny);
    onHit = std::move(hitCallback);
    // Each arming drops the fixed direction, so SetOverridenDirection has to be called after
    // SetDamage to have an effect.
    overridenForceDirection.reset();
}

float WeaponCollisionDamageComponent::GetRadiusCoefficient(float distance) const {
    const float share = splashRadius != 0.0f ? distance / splashRadius : 1.0f;
    // Clamping would let NaN through, so it counts as the edge, as does a radius of 0. With radius
    // 2, a distance of 0.5 gives 0.25. A distance of 3 gives 1, which can occur because a collider
    // may reach into the sphere while its body's position lies outside.
    return std::isnan(share) ? 1.0f : std::clamp(share, 0.0f, 1.0f);
}

Engine::Transform* WeaponCollisionDamageComponent::BodyOf(Engine::Collider& collider) {
    if (Engine::Rigidbody* body = collider.attachedRigidbody()) return body->transform();
    return collider.transform();
}

Units::DamageableInfo WeaponCollisionDamageComponent::MakeInfo(int value, const glm::vec3& direction,
                                                               float factor) const {
    Weapon* w = weapon.Get();
    return Units::DamageableInfo(value, isCritical, owner, previousPosition, direction, factor,
                                 Units::InterfaceRef<Units::IKillingObject>(w));
}

std::pair<bool, Units::IDamageable*> WeaponCollisionDamageComponent::TryDealDamage(Engine::Transform& target,
                                                                                   const Units::DamageableInfo& info,
                                                                                   float pushForce) {
    if (info.damage == 0) return {false, nullptr};
    Engine::Ref<WeaponCollisionDamageComponent> self(this);
    Engine::Ref<Engine::Transform> targetRef(&target);
    if (Weapon* w = weapon.Get()) {
        w->InvokeOnBeforeDamageDeal(&target, info);
        if (!self || !targetRef) return {false, nullptr};
    }
    bool dealt = false;
    Units::IDamageable* taker = nullptr;
    if (auto* damageable = Engine::FindComponent<Units::IDamageable>(*target.gameObject())) {
        // The receiver's answer: a dead target takes nothing.
        dealt = damageable->TryDealDamage(info);
        // The caller tests its own reference first and ignores this pair when the component is
        // gone.
        if (!self) return {false, nullptr};
        if (dealt) taker = damageable;
    }
    // The damage may have destroyed the target. The answer is kept, so the hit still counts as
    // dealt, but the damageable's pointer would dangle and is dropped.
    if (!targetRef) return {dealt, nullptr};
    // The push does not depend on the answer above: a target that refused the damage is pushed
    // too.
    if (auto* pushable = Engine::FindComponent<Units::IPushable>(*target.gameObject())) {
        // Along the throw when it is fixed, else away from the weapon.
        const glm::vec3 away = overridenForceDirection ? Horizontal(*overridenForceDirection)
                                                       : Horizontal(pushable->Position() - transform()->position());
        pushable->Push(away * pushForce, Engine::ForceMode::Impulse);
        if (!self) return {false, nullptr};
    }
    // The damageable may have gone with the push.
    if (!targetRef) taker = nullptr;
    return {dealt, taker};
}

void WeaponCollisionDamageComponent::AttackCollider(Engine::Collider* other) {
    if (other == nullptr) return;
    Engine::Ref<WeaponCollisionDamageComponent> self(this);
    Weapon* w = weapon.Get();
    const float push = w != nullptr ? w->GetPushForce(isCritical) : 0.0f;
    const BaseAttackComponent* attack = w != nullptr ? w->attackComponent.Get() : nullptr;
    const float factor = attack != nullptr ? attack->GetMultiplyTargetsAttackFactor() : 1.0f;
    const glm::vec3 direction = overridenForceDirection ? *overridenForceDirection : Normalized(lastDistance);
    // The callbacks of this hit, as armed now: a callback may arm again.
    const HitAnyCallback hitAny = onHitAny;
    // Calling through a copy also keeps the running function alive when it arms the component
    // again and replaces the member.
    const HitCallback hitList = onHit;
    const DamageFunction dealtDamage = damage;
    // An unset damage function counts as 0, which TryDealDamage turns into no damage and no push.
    const int mainDamage = dealtDamage ? dealtDamage() : 0;
    if (!self) return;

    Engine::Ref<Engine::Collider> otherRef(other);
    // Resolved before any damage, since the hit may destroy the collider it is found through.
    Engine::Transform* targetTransform = BodyOf(*other);
    Engine::Ref<Engine::Transform> target(targetTransform);
    std::vector<HitInfo> hits;
    {
        const Units::DamageableInfo info = MakeInfo(mainDamage, direction, factor);
        const auto [dealt, taker] = TryDealDamage(*targetTransform, info, push);
        if (!self) return;
        // The hit is listed even when nothing was dealt or the target is gone; the object or the
        // damageable is then empty.
        hits.emplace_back(target ? Engine::Ref<Engine::GameObject>(target->gameObject()) : nullptr,
                          Units::InterfaceRef<Units::IDamageable>(taker), info);
        if (dealt && hitAny) {
            hitAny(otherRef.Get());
            if (!self) return;
        }
    }

    // The splash does not depend on the main target having taken damage.
    if (isSplashDamage) {
        const glm::vec3 center = transform()->position();
        const int found = Engine::Physics::OverlapSphereNonAlloc(
            center, splashRadius, std::span<Engine::Collider*>(hitColliders), splashLayerMask.value());
        // A damaged body may destroy colliders of the list: they are held
        // weakly, and each body is hit once, the main target not again.
        std::array<Engine::Ref<Engine::Collider>, HIT_COLLIDERS_COUNT> caught;
        for (int i = 0; i < found; ++i) caught[static_cast<std::size_t>(i)] = hitColliders[static_cast<std::size_t>(i)];
        // One place more than the buffer, for the main target's body. The pointers are only
        // compared, not dereferenced, so entries of destroyed bodies may stay.
        std::array<const Engine::Transform*, HIT_COLLIDERS_COUNT + 1> seen{};
        std::size_t seenCount = 0;
        seen[seenCount++] = targetTransform;
        for (int i = 0; i < found; ++i) {
            Engine::Collider* collider = caught[static_cast<std::size_t>(i)].Get();
            if (collider == nullptr) continue;
            Engine::Transform* body = BodyOf(*collider);
            if (std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seenCount), body) !=
                seen.begin() + static_cast<std::ptrdiff_t>(seenCount))
                continue;
            // Marked before the damage, so a unit with three colliders on one rigidbody is hit
            // through the first and skipped for the other two.
            seen[seenCount++] = body;
            Engine::Ref<Engine::Transform> bodyRef(body);
            const float t = GetRadiusCoefficient(glm::distance(center, body->position()));
            // With radius 2, distance 1.5 and the default falling line, t is 0.75 and the curve
            // gives 0.25, so a damage of 10 becomes 2.5 and is rounded up to 3. At t = 1 the
            // result is 0, which deals and pushes nothing but is still listed.
            const int splashDamage = static_cast<int>(
                std::ceil(damageCurve.Evaluate(t) * static_cast<float>(dealtDamage ? dealtDamage() : 0)));
            if (!self) return;
            const Units::DamageableInfo info = MakeInfo(splashDamage, direction, factor);
            const auto [dealt, taker] = TryDealDamage(*body, info, push * pushCurve.Evaluate(t));
            if (!self) return;
            if (dealt && hitAny) {
                hitAny(caught[static_cast<std::size_t>(i)].Get());
                if (!self) return;
            }
            // The body is tested again because hitAny may have destroyed it since TryDealDamage
            // returned.
            hits.emplace_back(bodyRef ? Engine::Ref<Engine::GameObject>(bodyRef->gameObject()) : nullptr,
                              Units::InterfaceRef<Units::IDamageable>(bodyRef ? taker : nullptr), info);
        }
    }

    if (hitList) {
        hitList(hits);
        if (!self) return;
    }
    // Read from the member and not from a copy, so if the hit list's callback arms again, the new
    // setting decides. The weapon is fetched anew because a callback may have destroyed it.
    if (shouldDestroyAfterHit)
        if (Weapon* destroyed = weapon.Get()) destroyed->DestroyWeapon(false);
}

}  // namespace Combat
