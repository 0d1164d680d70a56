#pragma once
// LineRenderer: a line through a list of points, drawn with its materials.
// Headless it keeps what it would draw: the points (in world space when
// useWorldSpace is set, else in its object's local space), the width along
// the line (widthCurve over 0..1 of the line's length, times
// widthMultiplier), how the line faces (alignment), and the number of
// extra vertices at each corner and end cap. A new line has the engine's
// two points (0, 0, 0) and (0, 0, 1).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Engine {

enum class LineAlignment { View = 0, TransformZ = 1 };
BOOST_DESCRIBE_ENUM(LineAlignment, View, TransformZ)

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1.0f;
    LineAlignment alignment = LineAlignment::View;
    int numCornerVertices = 0;
    int numCapVertices = 0;
    std::vector<glm::vec3> positions{glm::vec3(0, 0, 0), glm::vec3(0, 0, 1)};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or cuts the list.
    void SetPositionCount(int count);
    // The point at an index; the origin for an index out of range.
    glm::vec3 GetPosition(int index) const;
    // Sets the point at an index; an index out of range changes nothing.
    void SetPosition(int index, const glm::vec3& position);
    void SetPositions(std::span<const glm::vec3> points);
    const std::vector<glm::vec3>& GetPositions() const { return positions; }

    BOOST_DESCRIBE_CLASS(LineRenderer, (Renderer),
                         (useWorldSpace, loop, widthCurve, widthMultiplier, alignment, numCornerVertices,
                          numCapVertices, positions),
                         (), ())
};

}  // namespace Engine
