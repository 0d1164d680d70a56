/*
 * Records a capsule collider's centre, radius, height and local placement, and applies them to
 * another collider: the shape fields here, then the placement through the base class's
 * SetupCollider.
 */
#include "combat/model/capsule_collider_info.hpp"

#include "platform/physics/collider.hpp"

namespace Colliders::ColliderInfos {

CapsuleColliderInfo::CapsuleColliderInfo(const Engine::CapsuleCollider& collider)
    : ColliderInfo(collider, collider.center), radius(collider.radius), height(collider.height) {}

void CapsuleColliderInfo::SetupCapsuleCollider(Engine::CapsuleCollider* collider, Engine::Transform* parent) const {
    if (collider == nullptr) return;
    collider->center = colliderCenter;
    collider->radius = radius;
    collider->height = height;
    SetupCollider(collider, parent);
}

}  // namespace Colliders::ColliderInfos
