#pragma once
// Ray: a half-line from origin along direction (of length 1 when made by the
// camera; GetPoint(d) is the point at distance d along it then).
#include <glm/vec3.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
