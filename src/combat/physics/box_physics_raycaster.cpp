/*
 * Sweeps a collider's box from its centre towards a point and writes the hits into the caller's
 * buffer. Position and rotation are read at each cast, while the half extents are cached until
 * RecalculateScale() runs again.
 */
#include "combat/physics/box_physics_raycaster.hpp"

#include "combat/model/shape_query_scale.hpp"
#include "combat/physics/cast_direction.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"

namespace CustomRaycasts {

// The centre is copied once in local space; RecalculateScale() does not refresh it.
BoxPhysicsRaycaster::BoxPhysicsRaycaster(Engine::BoxCollider* collider)
    : PhysicsRaycast(collider), localCenter(collider->center) {
    RecalculateScale();
}

void BoxPhysicsRaycaster::RecalculateScale() { halfExtents = CustomOverlaps::ScaledHalfExtents(*collider); }

int BoxPhysicsRaycaster::RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) {
    const Engine::Transform& transform = *collider->transform();
    glm::vec3 origin = transform.TransformPoint(localCenter);
    CastDirection way(origin, to);
    return Engine::Physics::BoxCastNonAlloc(origin, halfExtents, way.direction, hits, transform.rotation(),
                                            way.distance, layerMask);
}

}  // namespace CustomRaycasts
