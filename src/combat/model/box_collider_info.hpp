#pragma once
// BoxColliderInfo: the description of a box collider: its centre (the
// common `colliderCenter`) and `size`.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "combat/model/collider_info.hpp"

namespace Engine {
class BoxCollider;
}  // namespace Engine

namespace Colliders::ColliderInfos {

class BoxColliderInfo final : public ColliderInfo {
public:
    glm::vec3 size{0.0f};

    BoxColliderInfo() = default;
    explicit BoxColliderInfo(const Engine::BoxCollider& collider);

    void DrawEditorShape(Engine::Transform* /*colliderParent*/) const override {}
    // Centre and size, then the common setup; nothing without a collider.
    void SetupBoxCollider(Engine::BoxCollider* collider, Engine::Transform* parent) const;

    BOOST_DESCRIBE_CLASS(BoxColliderInfo, (ColliderInfo), (size), (), ())
};

}  // namespace Colliders::ColliderInfos
