/*
 * Turns collider descriptions into pooled colliders or trigger trackers, and existing colliders
 * back into descriptions. Both spawning methods first check their inputs, then find the
 * description's kind by run-time casts, take an object from the matching template's pool and let
 * the description set it up. Despawn gives the object of a collider back to the pool. The static
 * GetColliderInfo needs neither settings nor a spawner.
 */
#include "combat/physics/collider_spawner.hpp"

#include <string>

#include "combat/model/box_collider_info.hpp"
#include "combat/model/capsule_collider_info.hpp"
#include "combat/model/sphere_collider_info.hpp"
#include "combat/physics/box_trigger_events_tracker.hpp"
#include "combat/physics/capsule_trigger_event_tracker.hpp"
#include "combat/physics/sphere_trigger_event_tracker.hpp"
#include "core/logging/custom_debug.hpp"
#include "platform/pool/object_pool.hpp"

namespace Combat {

using namespace Colliders::ColliderInfos;
using FyrnCommon::FyrnApplication::Debug::CustomDebug;

namespace {

// Whether there is something to spawn from; one error line when not.
bool CanSpawn(const ColliderSpawnerConfig* config, const ColliderInfo* colliderInfo, const char* operation) {
    // The description is tested first, so when both are missing the error names only the
    // description.
    const char* missing = colliderInfo == nullptr ? "no collider description"
                          : config == nullptr     ? "no settings"
                                                  : nullptr;
    if (missing == nullptr) return true;
    CustomDebug::LogError(std::string("ColliderSpawner.") + operation + ": " + missing);
    return false;
}

}  // namespace

Engine::Collider* ColliderSpawner::Spawn(Engine::Transform* parent, const ColliderInfo* colliderInfo) {
    if (!CanSpawn(config, colliderInfo, "Spawn")) return nullptr;
    // A box description needs the box template, because its setup call writes to a box collider.
    // The sphere and capsule branches pair template and setup in the same way.
    if (const auto* box = dynamic_cast<const BoxColliderInfo*>(colliderInfo)) {
        auto* collider = Engine::ObjectPool::Spawn(config->DefaultBoxColliderTemplate(), parent);
        box->SetupBoxCollider(collider, parent);
        return collider;
    }
    if (const auto* sphere = dynamic_cast<const SphereColliderInfo*>(colliderInfo)) {
        auto* collider = Engine::ObjectPool::Spawn(config->DefaultSphereColliderTemplate(), parent);
        sphere->SetupSphereCollider(collider, parent);
        return collider;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleColliderInfo*>(colliderInfo)) {
        auto* collider = Engine::ObjectPool::Spawn(config->DefaultCapsuleColliderTemplate(), parent);
        capsule->SetupCapsuleCollider(collider, parent);
        return collider;
    }
    // A description that is none of the three kinds still gets a collider: the sphere template
    // stands in, and only the general SetupCollider runs, so no shape-specific setup is applied.
    auto* collider = Engine::ObjectPool::Spawn(config->DefaultSphereColliderTemplate(), parent);
    colliderInfo->SetupCollider(collider, parent);
    return collider;
}

FyrnCommon::Colliders::TriggerEventsTracker* ColliderSpawner::SpawnTrigger(Engine::Transform* colliderParent,
                                                                           const ColliderInfo* colliderInfo) {
    if (!CanSpawn(config, colliderInfo, "SpawnTrigger")) return nullptr;
    if (const auto* box = dynamic_cast<const BoxColliderInfo*>(colliderInfo)) {
        auto* tracker = Engine::ObjectPool::Spawn(config->BoxTriggerEventsTrackerTemplate(), colliderParent);
        // The pool can give no tracker, and reading its collider through a null pointer would
        // crash; the null is then simply returned to the caller.
        if (tracker != nullptr) box->SetupBoxCollider(tracker->BoxCollider(), colliderParent);
        return tracker;
    }
    if (const auto* sphere = dynamic_cast<const SphereColliderInfo*>(colliderInfo)) {
        auto* tracker = Engine::ObjectPool::Spawn(config->SphereTriggerEventTrackerTemplate(), colliderParent);
        if (tracker != nullptr) sphere->SetupSphereCollider(tracker->SphereCollider(), colliderParent);
        return tracker;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleColliderInfo*>(colliderInfo)) {
        auto* tracker = Engine::ObjectPool::Spawn(config->CapsuleTriggerEventTrackerTemplate(), colliderParent);
        if (tracker != nullptr) capsule->SetupCapsuleCollider(tracker->CapsuleCollider(), colliderParent);
        return tracker;
    }
    auto* tracker = Engine::ObjectPool::Spawn(config->SphereTriggerEventTrackerTemplate(), colliderParent);
    // The general setup works on any collider, so it takes the tracker's main collider from the
    // base class instead of the typed sphere reference used above.
    if (tracker != nullptr) colliderInfo->SetupCollider(tracker->Collider(), colliderParent);
    return tracker;
}

void ColliderSpawner::Despawn(Engine::Collider* collider) {
    if (collider == nullptr) return;
    // The pool takes whole objects, so the collider's game object goes back, with whatever other
    // components sit on it.
    Engine::ObjectPool::Despawn(collider->gameObject());
}

std::unique_ptr<ColliderInfo> ColliderSpawner::GetColliderInfo(const Engine::Collider* collider) {
    // A dynamic_cast of a null pointer gives null, so a null collider fails all three tests and
    // reaches the final return without a check of its own. The caller owns the description it
    // gets.
    if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(collider))
        return std::make_unique<BoxColliderInfo>(*box);
    if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(collider))
        return std::make_unique<SphereColliderInfo>(*sphere);
    if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(collider))
        return std::make_unique<CapsuleColliderInfo>(*capsule);
    return nullptr;
}

}  // namespace Combat
