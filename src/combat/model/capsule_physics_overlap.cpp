/*
 * Finds the colliders touching a capsule held as two points local to a transform plus a radius.
 * The points become world points at each query, so they follow the transform; the radius is passed
 * on as it stands and, for an attached collider, is refreshed by RecalculateScale.
 */
#include "combat/model/capsule_physics_overlap.hpp"

#include "combat/model/shape_query_scale.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace CustomOverlaps {

CapsulePhysicsOverlap::CapsulePhysicsOverlap(Engine::CapsuleCollider* collider)
    : centerTransform(collider->transform()), attachedCollider(collider) {
    RecalculateScale();
}

void CapsulePhysicsOverlap::RecalculateScale() {
    // Without a collider the typed-in points and radius stay.
    if (!attachedCollider.IsSet()) return;
    CapsuleQueryShape shape = ScaledCapsule(*attachedCollider);
    radius = shape.radius;
    localPoint0 = shape.localPoint0;
    localPoint1 = shape.localPoint1;
}

int CapsulePhysicsOverlap::OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                                           Engine::QueryTriggerInteraction queryTriggerInteraction) {
    const Engine::Transform& center = *centerTransform;
    return Engine::Physics::OverlapCapsuleNonAlloc(center.TransformPoint(localPoint0),
                                                   center.TransformPoint(localPoint1), radius, results, layerMask,
                                                   queryTriggerInteraction);
}

std::string CapsulePhysicsOverlap::CheckContent() const {
    // The negated test also refuses a NaN radius.
    if (!(radius >= 0.0f)) return "a capsule overlap needs a radius of 0 or more";
    return {};
}

}  // namespace CustomOverlaps
