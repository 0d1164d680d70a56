#pragma once
// Bounds: an axis-aligned box given by its centre and half extents.
#include <boost/describe/class.hpp>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace Engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size on each axis

    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : center(center), extents(size * 0.5f) {}

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(const glm::vec3& point) const {
        glm::vec3 lo = min(), hi = max();
        return point.x >= lo.x && point.y >= lo.y && point.z >= lo.z && point.x <= hi.x && point.y <= hi.y &&
               point.z <= hi.z;
    }
    // Grows the box so that it holds the point.
    void Encapsulate(const glm::vec3& point) {
        glm::vec3 lo = glm::min(min(), point), hi = glm::max(max(), point);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }

    BOOST_DESCRIBE_CLASS(Bounds, (), (center, extents), (), ())
};

}  // namespace Engine
