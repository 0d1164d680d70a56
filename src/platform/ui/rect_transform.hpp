#pragma once
// RectTransform: the transform of a UI element, a rectangle placed in its
// parent's rectangle.
//
// The anchors (anchorMin, anchorMax) are points of the parent's rectangle
// in normalised form (0..1 on each axis); the pivot is the point of the
// element's own rectangle (normalised) about which it is placed. The
// element's size is the distance between its anchors plus sizeDelta; its
// anchored position is the offset of its pivot from the anchor reference
// point (the anchors' point interpolated by the pivot). The local position
// of the transform holds the placement; anchoredPosition reads and writes
// it through the anchor reference. An element whose parent is not a rect
// (a canvas root) sees a parent rectangle of zero size at its parent's
// origin, so there its anchored position is its local position.
//
// When a rectangle changes size, anchors or pivot, its own anchored
// position and those of every rect below it are kept (their local
// positions move), as the engine's layout does. So it is when a rect's
// size changes because it joined another parent (a stretched window made
// under the window manager's canvas): the rects below it keep their
// anchored positions, the rect itself its local position.
//
// Content: an object with "transform": {"type": "Engine.UI.RectTransform",
// "position": [...], "fields": {"m_AnchorMin": [x, y], "m_AnchorMax":
// [x, y], "m_SizeDelta": [w, h], "m_Pivot": [x, y]}}; "position" is the
// local position (for an element anchored at the centre of a centred
// parent, its anchored position).
#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/object/transform.hpp"
#include "platform/ui/rect.hpp"

namespace Engine::detail {
struct RectLayoutCache;
}

namespace Engine::UI {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    RectTransform();
    ~RectTransform() override;

    const glm::vec2& anchorMin() const { return m_AnchorMin; }
    const glm::vec2& anchorMax() const { return m_AnchorMax; }
    const glm::vec2& pivot() const { return m_Pivot; }
    const glm::vec2& sizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetPivot(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& v);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& v);

    // The lower-left and upper-right corners relative to the anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(const glm::vec2& v);
    void SetOffsetMax(const glm::vec2& v);

    // The rectangle in the element's own space (the pivot at the origin).
    Rect rect() const;
    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // The corners in world space: bottom left, top left, top right, bottom
    // right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    std::array<glm::vec3, 4> GetLocalCorners() const;

    // The parent's rectangle, or a zero rectangle when the parent is no rect.
    Rect ParentRect() const;

protected:
    // Tells the layouts (layout_rebuilder.hpp).
    void OnTransformChanged(TransformChange change) override;

private:
    friend struct LayoutAccess;

    Rect RectIn(const Rect& parent) const;
    glm::vec2 AnchorReference(const Rect& parent) const;
    // Keeps the anchored positions below this rect across a change of it.
    template <class F>
    void ChangeLayout(F&& change);
    void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
    // Tells the rects below of a change of this rect from `before` to `after`.
    void ChildrenParentRectChanged(const Rect& before, const Rect& after);

    const RectTransform* ParentRectTransform() const;

    // The parent's transform when it is a rect, known while the parent stays.
    mutable const RectTransform* parentRect_ = nullptr;
    mutable bool parentRectKnown_ = false;
    // The parent's rect as the rects below were last laid out in.
    Rect laidOutIn_{};
    std::uint8_t layoutMarks_ = 0;  // the layout rebuilder's
    std::unique_ptr<Engine::detail::RectLayoutCache> layoutCache_;
    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_SizeDelta{100.0f, 100.0f};
    glm::vec2 m_Pivot{0.5f, 0.5f};

    BOOST_DESCRIBE_CLASS(RectTransform, (), (), (), (m_AnchorMin, m_AnchorMax, m_SizeDelta, m_Pivot))
};

}  // namespace Engine::UI
