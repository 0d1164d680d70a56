/*
 * Turns a stored box into a physics query for the colliders it touches. The centre transform is
 * read at each query, so a moved or turned box needs no refresh, while half extents taken from a
 * collider stay as they were until RecalculateScale runs.
 */
#include "combat/model/box_physics_overlap.hpp"

#include "combat/model/shape_query_scale.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace CustomOverlaps {

BoxPhysicsOverlap::BoxPhysicsOverlap(Engine::BoxCollider* collider)
    : centerTransform(collider->transform()), localCenter(collider->center), attachedCollider(collider) {
    RecalculateScale();
}

BoxPhysicsOverlap::BoxPhysicsOverlap(Engine::Transform* centerTransform, const glm::vec3& localCenter,
                                     const glm::vec3& halfExtents)
    : centerTransform(centerTransform), localCenter(localCenter), halfExtents(halfExtents) {}

void BoxPhysicsOverlap::RecalculateScale() {
    // A typed-in box has no collider and keeps its own extents.
    if (!attachedCollider.IsSet()) return;
    halfExtents = ScaledHalfExtents(*attachedCollider);
}

int BoxPhysicsOverlap::OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                                       Engine::QueryTriggerInteraction queryTriggerInteraction) {
    const Engine::Transform& center = *centerTransform;
    return Engine::Physics::OverlapBoxNonAlloc(center.TransformPoint(localCenter), halfExtents, results,
                                               center.rotation(), layerMask, queryTriggerInteraction);
}

std::string BoxPhysicsOverlap::CheckContent() const {
    // Negated so that a NaN extent, which fails any >= test, is refused too; 0 passes.
    if (!(halfExtents.x >= 0.0f && halfExtents.y >= 0.0f && halfExtents.z >= 0.0f))
        return "a box overlap needs half extents of 0 or more";
    return {};
}

}  // namespace CustomOverlaps
