/*
 * Measures distance and direction on the ground plane, ignoring y, and converts between angles in
 * degrees and Direction values.
 */
#include "core/extensions/direction_extensions.hpp"

#include <cmath>

namespace Helper::Extensions {

float GetXZDistance(const glm::vec3& from, const glm::vec3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Not normalised: its length equals GetXZDistance, and it is zero for points that differ only in
// y.
glm::vec3 GetXZDirection(const glm::vec3& from, const glm::vec3& to) { return {to.x - from.x, 0.0f, to.z - from.z}; }

Direction GetDirection(float angle) {
    // Quarter turns centred on 0, 90, 180 and 270: 0 gives 3, 90 gives 4, and 180 gives 5, which
    // wraps to 1.
    int index = static_cast<int>(std::floor((angle + 315.0f) / 90.0f));
    if (index >= 5) index -= 4;
    return static_cast<Direction>(index);
}

float GetDirectionAngle(Direction direction) {
    switch (direction) {
        case Direction::Backwards:
            return 180.0f;
        case Direction::SidewaysLeft:
            return 90.0f;
        case Direction::Forward:
            return 0.0f;
        case Direction::SidewaysRight:
            return 270.0f;
        default:
            return 0.0f;
    }
}

// 12 leaves remainder 2 and gives 10; 13 leaves 3, adds a step and gives 15.
int RoundToNearestFive(int n) { return (n / 5 + (n % 5 > 2 ? 1 : 0)) * 5; }

}  // namespace Helper::Extensions
