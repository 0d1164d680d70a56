#pragma once
// BoxPhysicsRaycaster: casts a box collider's oriented box, from the world
// point of its centre (as built) toward a point, oriented by the collider
// transform's world rotation.
#include <glm/vec3.hpp>

#include "combat/physics/physics_raycast.hpp"
#include "platform/physics/collider.hpp"

namespace CustomRaycasts {

class BoxPhysicsRaycaster final : public PhysicsRaycast<Engine::BoxCollider> {
public:
    glm::vec3 localCenter{0.0f};
    glm::vec3 halfExtents{0.0f};

    explicit BoxPhysicsRaycaster(Engine::BoxCollider* collider);

    void RecalculateScale() override;
    int RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) override;
};

}  // namespace CustomRaycasts
