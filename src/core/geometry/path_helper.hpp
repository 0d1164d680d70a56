#pragma once
// Walking a polyline by time.
#include <glm/vec3.hpp>
#include <span>

namespace Core {

class PathHelper {
public:
    // The sum of the distances between consecutive positions.
    static float AllPositionDistance(std::span<const glm::vec3> positions);
    // The position reached along the polyline after `time` at `speed`, with
    // `index` set to the index of the end point of the segment it lies on:
    // the first position (index 0) for a time of 0 or less, the last
    // (index count - 1) beyond the end. No positions give the zero vector.
    static glm::vec3 PositionByTime(std::span<const glm::vec3> positions, float time, float speed, int& index);
};

}  // namespace Core
