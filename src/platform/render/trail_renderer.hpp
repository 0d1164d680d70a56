#pragma once
// TrailRenderer: a trail left behind its moving object. While emitting, it
// adds its object's world position as a point after every frame
// (LateUpdate) in which the object moved at least minVertexDistance from
// the last point (the first point at once); points older than `time`
// seconds of game time go. Clear removes every point. Headless it keeps
// the points; the window front end draws them as a ribbon from the newest
// point (widthCurve at 0, startColor) to the oldest (widthCurve at 1,
// endColor), widthMultiplier units wide, tinted by its material's colour.
// Recording allocates nothing once the trail has held its most points.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class TrailRenderer : public Renderer {
public:
    bool emitting = true;
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    int positionCount() const { return static_cast<int>(points_.size()); }
    glm::vec3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    void LateUpdate() override;

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Renderer),
                         (emitting, time, minVertexDistance, widthCurve, widthMultiplier, startColor, endColor), (), ())

private:
    struct Point {
        glm::vec3 position;
        double bornAt;
    };
    std::vector<Point> points_;
};

}  // namespace Engine
