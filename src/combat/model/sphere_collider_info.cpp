/*
 * Copies a sphere collider's centre and radius into a record and writes them back, unscaled, onto
 * a given collider.
 */
#include "combat/model/sphere_collider_info.hpp"

#include "platform/physics/collider.hpp"

namespace Colliders::ColliderInfos {

SphereColliderInfo::SphereColliderInfo(const Engine::SphereCollider& collider)
    : ColliderInfo(collider, collider.center), radius(collider.radius) {}

void SphereColliderInfo::SetupSphereCollider(Engine::SphereCollider* collider, Engine::Transform* parent) const {
    // Returning here also skips SetupCollider, so `parent` goes unused.
    if (collider == nullptr) return;
    collider->center = colliderCenter;
    collider->radius = radius;
    SetupCollider(collider, parent);
}

}  // namespace Colliders::ColliderInfos
