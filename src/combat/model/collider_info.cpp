/*
 * Captures the local position, Euler angles and scale of a collider's transform, and later gives
 * them to another collider placed under a new parent.
 */
#include "combat/model/collider_info.hpp"

#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"

namespace Colliders::ColliderInfos {

ColliderInfo::ColliderInfo(const Engine::Collider& collider, const glm::vec3& center)
    : localPosition(collider.transform()->localPosition()),
      localRotation(collider.transform()->localEulerAngles()),
      localScale(collider.transform()->localScale()),
      colliderCenter(center) {}

void ColliderInfo::SetupCollider(Engine::Collider* collider, Engine::Transform* parent) const {
    if (collider == nullptr) return;
    Engine::Transform* transform = collider->transform();
    // The parent is set first, since the three values below are local and so count relative to it.
    transform->SetParent(parent, false);
    transform->SetLocalPosition(localPosition);
    transform->SetLocalEulerAngles(localRotation);
    transform->SetLocalScale(localScale);
}

}  // namespace Colliders::ColliderInfos
