/*
 * Stateless vector helpers that compare with tolerance, normalise screen points, draw random
 * angles, change chosen components and rotate in the xz plane.
 */
#include "core/extensions/vector_extensions.hpp"

#include <cmath>

#include "platform/device/screen.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/random.hpp"

namespace FyrnCommon::Extensions {

bool Vector2Extensions::Approximately(const glm::vec2& a, const glm::vec2& b) {
    return Engine::Mathf::Approximately(a.x, b.x) && Engine::Mathf::Approximately(a.y, b.y);
}

glm::vec2 Vector2Extensions::ScreenToPoint(const glm::vec2& point) {
    return {point.x / static_cast<float>(Engine::Screen::width()),
            point.y / static_cast<float>(Engine::Screen::height())};
}

bool Vector3Extensions::Approximately(const glm::vec3& a, const glm::vec3& b) {
    return Engine::Mathf::Approximately(a.x, b.x) && Engine::Mathf::Approximately(a.y, b.y) &&
           Engine::Mathf::Approximately(a.z, b.z);
}

glm::vec3 Vector3Extensions::RandomAngle() {
    // Drawn in the fixed order x, y, z, so a repeated random sequence gives the same vector.
    float x = Engine::Random::Range(0.0f, 360.0f);
    float y = Engine::Random::Range(0.0f, 360.0f);
    float z = Engine::Random::Range(0.0f, 360.0f);
    return {x, y, z};
}

glm::vec3 Vector3Extensions::SetValues(const glm::vec3& v, float x, float y, float z) {
    // NaN compares unequal even to itself, so Keep has to be tested with isnan. Zero remains a
    // real value: (1, 2, 3) with only y given as 0 becomes (1, 0, 3).
    return {std::isnan(x) ? v.x : x, std::isnan(y) ? v.y : y, std::isnan(z) ? v.z : z};
}

glm::vec3 Vector3Extensions::AddValues(const glm::vec3& v, float x, float y, float z) {
    return {std::isnan(x) ? v.x : v.x + x, std::isnan(y) ? v.y : v.y + y, std::isnan(z) ? v.z : v.z + z};
}

glm::vec3 Vector3Extensions::RotatePointByYAxis(const glm::vec3& v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // A quarter turn (pi / 2) takes (1, 0, 0) to about (0, 0, 1), so a positive angle turns x
    // toward z.
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

}  // namespace FyrnCommon::Extensions
