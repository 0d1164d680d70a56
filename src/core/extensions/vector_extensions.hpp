#pragma once
// Vector operations of the common library.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace FyrnCommon::Extensions {

class Vector2Extensions {
public:
    // Every component pair approximately equal (FloatExtensions::Approximately).
    static bool Approximately(const glm::vec2& a, const glm::vec2& b);
    // A screen point divided by the screen's width and height (0 to 1 on screen).
    static glm::vec2 ScreenToPoint(const glm::vec2& point);
};

class Vector3Extensions {
public:
    static constexpr float Keep = std::numeric_limits<float>::quiet_NaN();

    static bool Approximately(const glm::vec3& a, const glm::vec3& b);
    // Three independent uniform angles in [0, 360].
    static glm::vec3 RandomAngle();
    static glm::vec2 ToVector2(const glm::vec3& v) { return {v.x, v.y}; }
    // v with each given component replaced; a component left at Keep (not a
    // number) keeps v's value.
    static glm::vec3 SetValues(const glm::vec3& v, float x = Keep, float y = Keep, float z = Keep);
    // v with each given component added; Keep adds nothing.
    static glm::vec3 AddValues(const glm::vec3& v, float x = Keep, float y = Keep, float z = Keep);
    // (x cos a - z sin a, y, x sin a + z cos a), the angle in radians.
    static glm::vec3 RotatePointByYAxis(const glm::vec3& v, float angle);
    static glm::vec3 Invert(const glm::vec3& v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }
};

}  // namespace FyrnCommon::Extensions
