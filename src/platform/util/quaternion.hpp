#pragma once
// Engine rotations on quaternions: forward is +Z, up is +Y (left-handed, as
// the engine's transforms).
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::Quaternion {

inline glm::quat Identity() { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

// The rotation that turns +Z to `forward` with +Y toward `up`; the identity
// for a zero forward; the shortest turn for a forward along `up`.
inline glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f)) {
    float length = glm::length(forward);
    if (!(length > 1e-6f)) return Identity();
    glm::vec3 f = forward / length;
    if (glm::length(glm::cross(f, up)) < 1e-6f) return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), f);
    return glm::quatLookAtLH(f, glm::normalize(up));
}

// The spherical interpolation from a to b along the shorter way, t clamped
// to [0, 1].
inline glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return glm::normalize(glm::slerp(a, b, t));
}

// A turn of `degrees` about `axis`.
inline glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

inline float Dot(const glm::quat& a, const glm::quat& b) { return glm::dot(a, b); }

}  // namespace Engine::Quaternion
