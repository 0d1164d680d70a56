#include "platform/render/trail_renderer.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/object/transform.hpp"
#include "platform/time/time.hpp"

namespace Engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    auto expired = std::find_if(points_.begin(), points_.end(),
                                [&](const Point& p) { return now - p.bornAt < static_cast<double>(time); });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    glm::vec3 position = transform()->position();
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance)
        points_.push_back({position, now});
}

}  // namespace Engine
