/*
 * Keeps a line's points in one vector, whose size is the position count.
 */
#include "platform/render/line_renderer.hpp"

#include <algorithm>

namespace Engine {

// The clamp comes before the cast, since a negative int cast to size_t would ask for an enormous
// list; -2 gives an empty one.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const glm::vec3> points) { positions.assign(points.begin(), points.end()); }

}  // namespace Engine
