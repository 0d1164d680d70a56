#pragma once
// Small vector tests and operations of the geometry helpers.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Core {

class VectorUtils {
public:
    // True when, on each axis, the point lies strictly between
    // center - size / 2 and center + size / 2 (a point on a face is outside).
    static bool PointInOABB(const glm::vec3& center, const glm::vec3& size, const glm::vec3& point) {
        glm::vec3 half = size * 0.5f;
        for (int axis = 0; axis < 3; ++axis)
            if (!(point[axis] > center[axis] - half[axis] && point[axis] < center[axis] + half[axis])) return false;
        return true;
    }

    // The direction of v, or the zero vector when its length is at most 0.00001.
    static glm::vec3 NormalizedOrZero(const glm::vec3& v) {
        float length = glm::length(v);
        return length > 0.00001f ? v / length : glm::vec3(0.0f);
    }
};

}  // namespace Core
