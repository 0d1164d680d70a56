/*
 * Sweeps a capsule collider's shape toward a target point. The constructor and RecalculateScale
 * store the two end points in local space and the scaled radius; each cast turns the points into
 * world space anew, so it follows a moved collider. A change of size shows only after another
 * RecalculateScale.
 */
#include "combat/physics/capsule_physics_raycaster.hpp"

#include "combat/model/shape_query_scale.hpp"
#include "combat/physics/cast_direction.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics.hpp"

namespace CustomRaycasts {

CapsulePhysicsRaycaster::CapsulePhysicsRaycaster(Engine::CapsuleCollider* collider) : PhysicsRaycast(collider) {
    RecalculateScale();
}

void CapsulePhysicsRaycaster::RecalculateScale() {
    CustomOverlaps::CapsuleQueryShape shape = CustomOverlaps::ScaledCapsule(*collider);
    localPoint0 = shape.localPoint0;
    localPoint1 = shape.localPoint1;
    radius = shape.radius;
}

int CapsulePhysicsRaycaster::RaycastNonAlloc(const glm::vec3& to, std::span<Engine::RaycastHit> hits, int layerMask) {
    const Engine::Transform& transform = *collider->transform();
    glm::vec3 point0 = transform.TransformPoint(localPoint0);
    glm::vec3 point1 = transform.TransformPoint(localPoint1);
    // With world points (0,0,0) and (0,2,0) and a target of (0,1,5), the origin is (0,1,0), the
    // direction (0,0,1) and the distance 5.
    CastDirection way((point0 + point1) * 0.5f, to);
    return Engine::Physics::CapsuleCastNonAlloc(point0, point1, radius, way.direction, hits, way.distance, layerMask);
}

}  // namespace CustomRaycasts
