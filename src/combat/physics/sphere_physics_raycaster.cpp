/*
 * Sweeps a sphere collider's shape toward a target point. The local centre is stored once, at
 * construction, while RecalculateScale refreshes only the radius. Each cast places the centre with
 * the current transform, so movement needs no refresh.
 */
#include "combat/physics/sphere_physics_raycaster.hpp"

#include "combat/model/shape_query_scale.hpp"
#include "combat/physics/cast_direction.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"

namespace CustomRaycasts {

SpherePhysicsRaycaster::SpherePhysicsRaycaster(Engine::SphereCollider* collider)
    : PhysicsRaycast(collider), localCenter(collider->center) {
    RecalculateScale();
}

void SpherePhysicsRaycaster::RecalculateScale() { radius = CustomOverlaps::ScaledRadius(*collider); }

int SpherePhysicsRaycaster::RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) {
    glm::vec3 origin = collider->transform()->TransformPoint(localCenter);
    // From origin (0,0,0) to (0,3,4) this gives direction (0,0.6,0.8) and distance 5.
    CastDirection way(origin, to);
    return Engine::Physics::SphereCastNonAlloc(origin, radius, way.direction, hits, way.distance, layerMask);
}

}  // namespace CustomRaycasts
