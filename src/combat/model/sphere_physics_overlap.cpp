/*
 * Feeds the physics sphere query: the constructor takes the radius from the collider through
 * ScaledRadius, and OverlapNonAlloc passes it on through CurrentRadius.
 */
#include "combat/model/sphere_physics_overlap.hpp"

#include "combat/model/shape_query_scale.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"

namespace CustomOverlaps {

// `collider` is dereferenced in the initializer list, so it must not be null.
SpherePhysicsOverlap::SpherePhysicsOverlap(Engine::SphereCollider* collider)
    : centerTransform(collider->transform()), localCenter(collider->center), attachedCollider(collider) {
    RecalculateScale();
}

float SpherePhysicsOverlap::CurrentRadius() {
    // If `radius` is 2 at the first read and is later recalculated to 3, this still returns 2.
    if (!currentRadius) currentRadius = radius;
    return *currentRadius;
}

void SpherePhysicsOverlap::RecalculateScale() {
    // An overlap typed in content has no collider and keeps the `radius` it was given.
    if (!attachedCollider.IsSet()) return;
    radius = ScaledRadius(*attachedCollider);
}

int SpherePhysicsOverlap::OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                                          Engine::QueryTriggerInteraction queryTriggerInteraction) {
    const Engine::Transform& center = *centerTransform;
    return Engine::Physics::OverlapSphereNonAlloc(center.TransformPoint(localCenter), CurrentRadius(), results,
                                                  layerMask, queryTriggerInteraction);
}

std::string SpherePhysicsOverlap::CheckContent() const {
    // The negated comparison also refuses NaN, which `radius < 0` would let through.
    if (!(radius >= 0.0f)) return "a sphere overlap needs a radius of 0 or more";
    return {};
}

}  // namespace CustomOverlaps
