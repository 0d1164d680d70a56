#include "platform/render/trail_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/object/transform.hpp"
#include "platform/time/time.hpp"

namespace Engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return points_[static_cast<std::size_t>(index)].position;
}

namespace {

// A trail records at most a point per frame: room for its `time` at 60
// frames a second, bounded so that a trail of hours makes no huge block.
std::size_t PreparedPoints(float time) {
    constexpr float kFramesPerSecond = 60.0f;
    constexpr float kMostPrepared = 1024.0f;
    const float wanted = std::ceil(time * kFramesPerSecond) + 1.0f;
    return static_cast<std::size_t>(wanted >= 1.0f ? std::min(wanted, kMostPrepared) : 1.0f);  // not a number: 1
}

}  // namespace

void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    auto expired = std::find_if(points_.begin(), points_.end(),
                                [&](const Point& p) { return now - p.bornAt < static_cast<double>(time); });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    // The first point makes the room the trail's time holds, so that a
    // moving trail does not grow point by point.
    if (points_.capacity() == 0) points_.reserve(PreparedPoints(time));
    glm::vec3 position = transform()->position();
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance)
        points_.push_back({position, now});
}

}  // namespace Engine
