#pragma once
// LayoutGroup: the base of the components that lay out their children
// (the vertical and horizontal groups, horizontal_or_vertical_layout_group.hpp).
// Its layout children are the direct children that are active and have a
// rect transform, in sibling order. It is a layout element itself: its
// sizes are what its children need plus its padding. While it is active
// and enabled it is one of the layout controllers that the canvas update
// rebuilds (layout_rebuilder.hpp); a disabled group leaves its children
// where they are.
//
// padding is in canvas units (left, right, top, bottom); childAlignment
// places the children when they do not fill the group: its column gives
// the horizontal share of the free space before them (0, 0.5, 1), its row
// the vertical share from the top.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/ui/layout_element.hpp"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};
BOOST_DESCRIBE_STRUCT(RectOffset, (), (left, right, top, bottom))

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    ~LayoutGroup() override;

    // Collects the layout children; groups then add their sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMinSize_.x; }
    float preferredWidth() const override { return totalPreferredSize_.x; }
    float flexibleWidth() const override { return totalFlexibleSize_.x; }
    float minHeight() const override { return totalMinSize_.y; }
    float preferredHeight() const override { return totalPreferredSize_.y; }
    float flexibleHeight() const override { return totalFlexibleSize_.y; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (), (padding, childAlignment), (), ())

protected:
    LayoutGroup() = default;

    // The share (0, 0.5, 1) of the free space before the children.
    float GetAlignmentOnAxis(int axis) const;
    // Where children needing `requiredSpaceWithoutPadding` start on the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }
    // Puts a child at `pos` from the group's left (axis 0) or top (axis 1)
    // edge, with the given size on that axis, or keeping its size.
    static void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor);
    static void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor);

private:
    std::vector<RectTransform*> rectChildren_;
    glm::vec2 totalMinSize_{0.0f};
    glm::vec2 totalPreferredSize_{0.0f};
    glm::vec2 totalFlexibleSize_{0.0f};
};

}  // namespace Engine::UI
