#pragma once
// The way of a raycaster's cast from its origin to `to`: the unit direction
// and the distance, or the zero direction and distance 0 when `to` lies
// within 0.00001 of the origin (a cast the platform answers with nothing).
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace CustomRaycasts {

struct CastDirection {
    glm::vec3 direction{0.0f};
    float distance = 0.0f;

    CastDirection(const glm::vec3& origin, const glm::vec3& to) {
        glm::vec3 way = to - origin;
        distance = glm::length(way);
        if (distance > 0.00001f)
            direction = way / distance;
        else
            distance = 0.0f;
    }
};

}  // namespace CustomRaycasts
