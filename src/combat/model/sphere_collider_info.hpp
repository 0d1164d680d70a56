#pragma once
// SphereColliderInfo: the description of a sphere collider: its centre (the
// common `colliderCenter`) and `radius`.
#include <boost/describe/class.hpp>

#include "combat/model/collider_info.hpp"

namespace Engine {
class SphereCollider;
}  // namespace Engine

namespace Colliders::ColliderInfos {

class SphereColliderInfo final : public ColliderInfo {
public:
    float radius = 0.0f;

    SphereColliderInfo() = default;
    explicit SphereColliderInfo(const Engine::SphereCollider& collider);

    void DrawEditorShape(Engine::Transform* /*colliderParent*/) const override {}
    // Centre and radius, then the common setup; nothing without a collider.
    void SetupSphereCollider(Engine::SphereCollider* collider, Engine::Transform* parent) const;

    BOOST_DESCRIBE_CLASS(SphereColliderInfo, (ColliderInfo), (radius), (), ())
};

}  // namespace Colliders::ColliderInfos
