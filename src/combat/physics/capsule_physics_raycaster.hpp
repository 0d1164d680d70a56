#pragma once
// CapsulePhysicsRaycaster: casts a capsule collider's capsule, between the
// world points of its two local points, from their midpoint toward a point.
#include <glm/vec3.hpp>

#include "combat/physics/physics_raycast.hpp"
#include "platform/physics/collider.hpp"

namespace CustomRaycasts {

class CapsulePhysicsRaycaster final : public PhysicsRaycast<Engine::CapsuleCollider> {
public:
    glm::vec3 localPoint0{0.0f};
    glm::vec3 localPoint1{0.0f};
    float radius = 0.0f;

    explicit CapsulePhysicsRaycaster(Engine::CapsuleCollider* collider);

    void RecalculateScale() override;
    int RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) override;
};

}  // namespace CustomRaycasts
