#pragma once
// The sizes that the shape queries (the overlapers and the raycasters) take
// from a box, sphere or capsule collider and the world scale of its
// transform (s, component-wise):
// - box: half extents = s * size / 2, per axis;
// - sphere: radius = collider radius * max(s.x, s.y, s.z);
// - capsule: radius = collider radius * max(s.x, s.z); its two points lie on
//   the collider's axis (its direction) at the centre -/+ axis * offset, with
//   offset = height / 2 - radius: the height is not scaled, the radius is.
// These rules are kept as the queries have always had them, on purpose:
// the capsule's y scale is never used whatever its direction, and its
// points are local points that the query then places through the whole
// transform (scale included), so a capsule query is not the collider's own
// world shape (which scales its height by its axis, collider.hpp). A
// capsule shorter than twice its scaled radius gets a negative offset: its
// points swap sides and the query stays valid.
#include <glm/vec3.hpp>

namespace Engine {
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
}  // namespace Engine

namespace CustomOverlaps {

struct CapsuleQueryShape {
    glm::vec3 localPoint0{0.0f};
    glm::vec3 localPoint1{0.0f};
    float radius = 0.0f;
};

glm::vec3 ScaledHalfExtents(const Engine::BoxCollider& collider);
float ScaledRadius(const Engine::SphereCollider& collider);
CapsuleQueryShape ScaledCapsule(const Engine::CapsuleCollider& collider);

}  // namespace CustomOverlaps
