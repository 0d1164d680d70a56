/*
 * Derives query sizes from a collider's own dimensions and its transform's lossyScale, read afresh
 * at each call, so nothing here is stored between calls.
 */
#include "combat/model/shape_query_scale.hpp"

#include <algorithm>

#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"

namespace CustomOverlaps {

glm::vec3 ScaledHalfExtents(const Engine::BoxCollider& collider) {
    return collider.transform()->lossyScale() * collider.size * 0.5f;
}

float ScaledRadius(const Engine::SphereCollider& collider) {
    glm::vec3 s = collider.transform()->lossyScale();
    return collider.radius * std::max({s.x, s.y, s.z});
}

CapsuleQueryShape ScaledCapsule(const Engine::CapsuleCollider& collider) {
    glm::vec3 s = collider.transform()->lossyScale();
    CapsuleQueryShape shape;
    shape.radius = collider.radius * std::max(s.x, s.z);
    glm::vec3 axis(0.0f);
    // The clamp keeps the index within the vector's three components: a direction of 5 counts as
    // 2, the z axis.
    axis[std::clamp(collider.direction, 0, 2)] = 1.0f;
    // Takes the radius after scaling: height 4, radius 0.5 and scale (2, 1, 1) give radius 1 and
    // offset 1.
    float offset = collider.height * 0.5f - shape.radius;
    shape.localPoint0 = collider.center - axis * offset;
    shape.localPoint1 = collider.center + axis * offset;
    return shape;
}

}  // namespace CustomOverlaps
