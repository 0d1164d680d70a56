/*
 * Copies a box collider's centre, size and local placement into a record and writes them back to
 * another collider, shape first, then placement under a parent.
 */
#include "combat/model/box_collider_info.hpp"

#include "platform/physics/collider.hpp"

namespace Colliders::ColliderInfos {

BoxColliderInfo::BoxColliderInfo(const Engine::BoxCollider& collider)
    : ColliderInfo(collider, collider.center), size(collider.size) {}

void BoxColliderInfo::SetupBoxCollider(Engine::BoxCollider* collider, Engine::Transform* parent) const {
    if (collider == nullptr) return;
    collider->center = colliderCenter;
    collider->size = size;
    SetupCollider(collider, parent);
}

}  // namespace Colliders::ColliderInfos
