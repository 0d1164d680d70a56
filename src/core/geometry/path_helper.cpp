/*
 * Measures and walks a polyline segment by segment, keeping nothing between calls.
 */
#include "core/geometry/path_helper.hpp"

#include <glm/geometric.hpp>

#include "core/geometry/vector_utils.hpp"

namespace Core {

float PathHelper::AllPositionDistance(std::span<const glm::vec3> positions) {
    float distance = 0.0f;
    for (std::size_t i = 1; i < positions.size(); ++i) distance += glm::distance(positions[i - 1], positions[i]);
    return distance;
}

glm::vec3 PathHelper::PositionByTime(std::span<const glm::vec3> positions, float time, float speed, int& index) {
    index = 0;
    if (positions.empty()) return glm::vec3(0.0f);
    if (time <= 0.0f) return positions[0];
    float target = time * speed;
    float walked = 0.0f;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        glm::vec3 segment = positions[i] - positions[i - 1];
        float end = walked + glm::length(segment);
        // For points at x = 0, 3 and 10, time 2 and speed 2.5, the target is 5: the first segment
        // ends at 3, the second at 10, so index is 2 and x is 3 + (5 - 3) = 5. A target exactly on
        // a corner belongs to the segment ending there.
        if (target <= end) {
            index = static_cast<int>(i);
            return positions[i - 1] + VectorUtils::NormalizedOrZero(segment) * (target - walked);
        }
        walked = end;
    }
    index = static_cast<int>(positions.size()) - 1;
    return positions.back();
}

}  // namespace Core
