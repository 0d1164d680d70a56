/*
 * Measures how far a point lies off a transform's facing as seen from above, ignoring height; the
 * result is unsigned, from 0 to 180 degrees, the same to the left and to the right.
 */
#include "combat/attacks/zone_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/object/transform.hpp"

namespace Combat::ZoneGeometry {

float HorizontalAngle(const Engine::Transform& transform, const glm::vec3& point) {
    const glm::vec3 forward = transform.forward();
    const glm::vec3 offset = point - transform.position();
    const glm::vec2 a(forward.x, forward.z);
    const glm::vec2 b(offset.x, offset.z);
    const float lengths = glm::length(a) * glm::length(b);
    if (!(lengths > 1e-10f)) return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN. For forward (0, 0, 1) and
    // offset (1, 5, 1) the cosine is about 0.707, so the angle is 45.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29577951308232f;
}

}  // namespace Combat::ZoneGeometry
