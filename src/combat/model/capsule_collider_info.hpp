#pragma once
// CapsuleColliderInfo: the description of a capsule collider: its centre
// (the common `colliderCenter`), `radius` and `height`. The capsule's
// direction is not described: a spawned capsule keeps its template's.
#include <boost/describe/class.hpp>

#include "combat/model/collider_info.hpp"

namespace Engine {
class CapsuleCollider;
}  // namespace Engine

namespace Colliders::ColliderInfos {

class CapsuleColliderInfo final : public ColliderInfo {
public:
    float radius = 0.0f;
    float height = 0.0f;

    CapsuleColliderInfo() = default;
    explicit CapsuleColliderInfo(const Engine::CapsuleCollider& collider);

    void DrawEditorShape(Engine::Transform* /*colliderParent*/) const override {}
    // Centre, radius and height, then the common setup; nothing without a
    // collider.
    void SetupCapsuleCollider(Engine::CapsuleCollider* collider, Engine::Transform* parent) const;

    BOOST_DESCRIBE_CLASS(CapsuleColliderInfo, (ColliderInfo), (radius, height), (), ())
};

}  // namespace Colliders::ColliderInfos
