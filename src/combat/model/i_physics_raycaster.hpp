#pragma once
// IPhysicsRaycaster: a reusable cast of a collider's own box, sphere or
// capsule shape from where the collider stands toward a point
// (RaycasterHelper, combat/physics/raycaster_helper.hpp, builds one). The
// casts follow the platform's: every hit goes into the caller's buffer,
// nothing is allocated, and the colliders the shape starts in are reported
// at distance 0 (physics.hpp).
#include <glm/vec3.hpp>
#include <span>

#include "platform/physics/physics_types.hpp"

namespace CustomRaycasts {

class IPhysicsRaycaster {
public:
    virtual ~IPhysicsRaycaster() = default;

    // Re-reads the collider's size and its world scale.
    virtual void RecalculateScale() = 0;
    // Casts the shape from the collider's place to `to` against
    // `layerMask`, with the default trigger interaction; the number of
    // hits written.
    virtual int RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) = 0;
};

}  // namespace CustomRaycasts
