#pragma once
// SpherePhysicsRaycaster: casts a sphere collider's sphere, from the world
// point of its centre (as built) toward a point.
#include <glm/vec3.hpp>

#include "combat/physics/physics_raycast.hpp"
#include "platform/physics/collider.hpp"

namespace CustomRaycasts {

class SpherePhysicsRaycaster final : public PhysicsRaycast<Engine::SphereCollider> {
public:
    glm::vec3 localCenter{0.0f};
    float radius = 0.0f;

    explicit SpherePhysicsRaycaster(Engine::SphereCollider* collider);

    void RecalculateScale() override;
    int RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) override;
};

}  // namespace CustomRaycasts
