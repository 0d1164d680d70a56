/*
 * Joins two drivers through shared state: the animation calls open and close the damage window and
 * swap the swing records, while the per-frame update reads both and looks for targets.
 * TryStartControl has to come before DealDamage, because it supplies the animation component from
 * which a swing's window times are read. Callbacks run in the middle of these methods, so a
 * destruction scope is checked after those that are followed by more work on the members.
 */
#include "combat/attacks/collided_melee_attack_system.hpp"

#include <cmath>

#include "combat/physics/overlaper_helper.hpp"
#include "combat/physics/raycaster_helper.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "units/animation_unit_component.hpp"

namespace Combat {

// The buffer behind colliders belongs to the caller and must outlive this object. The hits array
// gets the same length, so each sweep result has a slot to be copied into. A shape that is not
// supported leaves both helpers null, and updates then only track the position. A magnitude of 0
// makes every pass a sweep, even at rest.
CollidedMeleeAttackSystem::CollidedMeleeAttackSystem(Engine::Collider* attackCollider, float magnitude,
                                                     std::span<Engine::Collider*> colliders, IDamageCollider* damager,
                                                     std::function<void()> clear)
    : hitColliders(colliders),
      damageCollider(damager),
      clearDamagedCharacters(std::move(clear)),
      interpolateMagnitude(magnitude < 0 ? INTERPOLATION_ENABLE_DISTANCE : magnitude),
      collider(attackCollider) {
    hits.resize(hitColliders.size());
    passHits.reserve(hitColliders.size());
    if (IsSupportedCollider(attackCollider)) {
        physicsOverlaper = CustomOverlaps::OverlaperHelper::GetPhysicsOverlaper(attackCollider);
        physicsRaycaster = CustomRaycasts::RaycasterHelper::GetPhysicsRaycaster(attackCollider);
    }
    if (attackCollider != nullptr) lastPosition = attackCollider->transform()->position();
}

// The update list was given a plain pointer to this object, so it has to be taken out before the
// memory goes.
CollidedMeleeAttackSystem::~CollidedMeleeAttackSystem() { TryStopControl(); }

bool CollidedMeleeAttackSystem::IsSupportedCollider(const Engine::Collider* c) {
    return dynamic_cast<const Engine::CapsuleCollider*>(c) != nullptr ||
           dynamic_cast<const Engine::SphereCollider*>(c) != nullptr ||
           dynamic_cast<const Engine::BoxCollider*>(c) != nullptr;
}

// Calling this again while started keeps the first animation component and the update entry, and
// only refreshes the scale of the shapes. On a real start lastPosition is reset, or the first pass
// would sweep from wherever the collider stood when control last ended.
void CollidedMeleeAttackSystem::TryStartControl(Units::AnimationUnitComponent* animation) {
    if (!isStarted) {
        animationUnitComponent = animation;
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
        SetCanDoDamageByAnimation(false);
        if (Engine::Collider* c = collider.Get()) lastPosition = c->transform()->position();
    }
    if (physicsOverlaper) physicsOverlaper->RecalculateScale();
    if (physicsRaycaster) physicsRaycaster->RecalculateScale();
    isStarted = true;
}

void CollidedMeleeAttackSystem::TryStopControl() {
    // When the update manager no longer exists there is no list to leave, and only the flag is
    // cleared.
    if (isStarted && Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isStarted = false;
}

// There is room for one running swing and one waiting: with A running and B waiting, a further
// swing C takes B's place. Window times are looked up here, when the swing is handed over, not
// when it becomes current.
void CollidedMeleeAttackSystem::DealDamage(
    Units::AnimationAttackType animationAttackType, std::function<int()> hitDamage, bool isCritical,
    std::function<void(Engine::Collider*)> hitAnyCallback,
    std::function<void(Engine::Transform*, const Units::DamageableInfo&)> preHitCallback,
    std::function<void(const std::vector<HitInfo>&)> hitCallback, std::function<void()> attackEndedCallback) {
    ColliderAttackInfo info;
    info.animationAttackType = animationAttackType;
    info.hitAnyCallback = std::move(hitAnyCallback);
    info.hitDamage = std::move(hitDamage);
    info.isCritical = isCritical;
    info.preHitCallback = std::move(preHitCallback);
    info.hitCallback = std::move(hitCallback);
    info.endedCallback = std::move(attackEndedCallback);
    if (const Units::AnimationUnitComponent* animation = animationUnitComponent.Get())
        animation->GetNormalizedTypeForAttack(animationAttackType, info.startNormalizedTimeForAttack,
                                              info.endNormalizedTimeForAttack);
    if (!currentColliderAttackInfo.IsSwing())
        currentColliderAttackInfo = std::move(info);
    else
        nextColliderAttackInfo = std::move(info);
}

void CollidedMeleeAttackSystem::AttackAnimationUpdated(
    const Units::AttackAnimationClipUpdateInfo& attackClipUpdateInfo,
    const Units::AttackAnimationClipUpdateInfo& transitedAttackClipUpdateInfo) {
    if (transitedAttackClipUpdateInfo.animationAttackType == Units::AnimationAttackType::None &&
        nextColliderAttackInfo.IsSwing()) {
        // Promotion precedes the window test below, so the new swing is measured against this very
        // update's time. The waiting record is reset by hand because a moved-from record is not
        // guaranteed to be empty and could be promoted again.
        currentColliderAttackInfo = std::move(nextColliderAttackInfo);
        nextColliderAttackInfo = ColliderAttackInfo();
    }
    const ColliderAttackInfo& current = currentColliderAttackInfo;
    const float time = attackClipUpdateInfo.normalizedTime;
    // Both ends count: with a window of 0.3 to 0.6, time 0.3 opens it and an update at 0.62 closes
    // it.
    SetCanDoDamageByAnimation(current.IsSwing() && current.startNormalizedTimeForAttack <= time &&
                              time <= current.endNormalizedTimeForAttack);
}

void CollidedMeleeAttackSystem::AttackAnimationExited() {
    Engine::DestructionWatch::Scope scope(watch_);
    // Closing must come before the reset, since the end callback it runs is stored in the current
    // record. A waiting swing is kept.
    SetCanDoDamageByAnimation(false);
    if (scope.Destroyed()) return;
    currentColliderAttackInfo = ColliderAttackInfo();
}

// Dropping the records also drops their end callbacks, which then do not run. The window flag may
// stay set until the next animation update, but CustomUpdate also asks for a current swing.
void CollidedMeleeAttackSystem::Interrupt() {
    currentColliderAttackInfo = ColliderAttackInfo();
    nextColliderAttackInfo = ColliderAttackInfo();
}

// Acts only on a change of value, so the animation may report the same state every frame.
void CollidedMeleeAttackSystem::SetCanDoDamageByAnimation(bool value) {
    if (value == canDoDamageByAnimation) return;
    canDoDamageByAnimation = value;
    if (value) {
        if (clearDamagedCharacters) clearDamagedCharacters();
        return;
    }
    if (!currentColliderAttackInfo.IsSwing() || !currentColliderAttackInfo.endedCallback) return;
    // The callback is moved to a local and cleared in the record first: it cannot run twice if it
    // leads back here, and it stays alive even if it destroys this system.
    const std::function<void()> ended = std::move(currentColliderAttackInfo.endedCallback);
    currentColliderAttackInfo.endedCallback = nullptr;
    ended();
}

void CollidedMeleeAttackSystem::CustomUpdate(float /*deltaTime*/) {
    Engine::Collider* attackCollider = collider.Get();
    if (attackCollider == nullptr) return;
    Engine::Transform* place = attackCollider->transform();
    const glm::vec3 p = place->position();
    if (canDoDamageByAnimation && currentColliderAttackInfo.IsSwing() && physicsOverlaper) {
        const glm::vec3 move = p - lastPosition;
        const float d = std::sqrt(move.x * move.x + move.y * move.y + move.z * move.z);
        int count = 0;
        if (d >= interpolateMagnitude && physicsRaycaster) {
            // The sweep is given only its end point, so the collider is put back at the start for
            // the query. It must be restored before DoDamage, which takes contact points from its
            // position.
            place->SetPosition(lastPosition);
            count = physicsRaycaster->RaycastNonAlloc(p, hits, attackLayerMask);
            place->SetPosition(p);
            for (int i = 0; i < count; ++i)
                hitColliders[static_cast<std::size_t>(i)] = hits[static_cast<std::size_t>(i)].collider.Get();
        } else {
            count = physicsOverlaper->OverlapNonAlloc(hitColliders, attackLayerMask,
                                                      Engine::QueryTriggerInteraction::Collide);
        }
        // A move of (0.6, 0, 0.8) has length 1, is swept at the default threshold of 0.5 and gives
        // itself as direction. A collider at rest gives zero, which avoids a division by almost
        // nothing.
        const glm::vec3 direction = d <= 0.00001f ? glm::vec3(0.0f) : move / d;
        lastPosition = p;
        Engine::DestructionWatch::Scope scope(watch_);
        DoDamage(count, direction);
        if (scope.Destroyed()) return;
    }
    // Tracked with the window closed too, so the first pass after opening measures one frame's
    // movement and not everything since the last window.
    lastPosition = p;
}

void CollidedMeleeAttackSystem::DoDamage(int count, const glm::vec3& direction) {
    Engine::DestructionWatch::Scope scope(watch_);
    passHits.clear();
    bool isDamaged = false;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* hitCollider = hitColliders[static_cast<std::size_t>(i)];
        // Fetched anew for each target, as a callback for the previous one may have destroyed the
        // attack collider; the pass then stops without its hit callback.
        Engine::Collider* attackCollider = collider.Get();
        if (attackCollider == nullptr) return;
        const glm::vec3 contact = hitCollider != nullptr
                                      ? hitCollider->ClosestPoint(attackCollider->transform()->position())
                                      : attackCollider->transform()->position();
        // Asked once per collider, so targets of one pass may get different amounts.
        const int damage = currentColliderAttackInfo.hitDamage ? currentColliderAttackInfo.hitDamage() : 0;
        Units::IDamageable* damageable = nullptr;
        Units::DamageableInfo record;
        // Taken before the damage is dealt, because dealing it may destroy the target.
        Engine::Ref<Engine::GameObject> sceneObject(hitCollider != nullptr ? hitCollider->gameObject() : nullptr);
        const bool damaged = damageCollider != nullptr &&
                             damageCollider->DamageCollider(hitCollider, contact, direction, damage,
                                                            currentColliderAttackInfo.isCritical, damageable, record);
        if (scope.Destroyed()) return;
        if (damaged) {
            isDamaged = true;
            if (currentColliderAttackInfo.hitAnyCallback) {
                // Copied first, so the function being run survives a callback that replaces the
                // swing or destroys this system.
                const auto hitAny = currentColliderAttackInfo.hitAnyCallback;
                hitAny(hitCollider);
                if (scope.Destroyed()) return;
            }
        }
        passHits.push_back(HitInfo{sceneObject, Units::InterfaceRef<Units::IDamageable>(damageable), record});
    }
    if (!isDamaged || !currentColliderAttackInfo.hitCallback) return;
    const auto hitCallback = currentColliderAttackInfo.hitCallback;
    hitCallback(passHits);
}

}  // namespace Combat
