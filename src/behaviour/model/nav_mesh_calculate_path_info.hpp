#pragma once
// NavMeshCalculatePathInfo: what the path calculator keeps per user: the
// user's corners (a pooled list), the corner it heads for, the target of
// the last calculation and the time since it.
#include <glm/vec3.hpp>
#include <vector>

namespace Behaviour {

struct NavMeshCalculatePathInfo {
    int nextCorner = 0;  // index into corners
    std::vector<glm::vec3>* corners = nullptr;
    glm::vec3 lastTargetPosition{0.0f};
    float currentTime = 0.0f;  // seconds since the last calculation
    float updateTime = 0.0f;   // the recalculation period, seconds
};

}  // namespace Behaviour
