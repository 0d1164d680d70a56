#pragma once
// The linear layout groups: HorizontalLayoutGroup puts its layout children
// in a row from the left, VerticalLayoutGroup in a column from the top
// (reverseArrangement starts from the last child), `spacing` apart.
//
// On each axis a child's sizes are, when the group controls that size
// (childControlWidth, childControlHeight), what its layout elements ask for
// (layout_utility.hpp); otherwise its current size, with no flexible size.
// childForceExpand makes every child's flexible size at least 1, and
// childScale multiplies a child's sizes by its local scale on that axis.
//
// Along the group's direction the children get a share between their min
// and preferred sizes as the room allows, and the room left over beyond
// the preferred sizes goes to their flexible sizes; with no flexible size
// the row or column is placed by childAlignment. Across it each child gets
// the room inside the padding, clamped between its min size and its
// preferred size (the whole room when it is flexible), placed by
// childAlignment. A child whose size is not controlled keeps its size and
// is placed within its share. Children are anchored to the group's top left
// corner.
#include <boost/describe/class.hpp>

#include "platform/ui/layout_group.hpp"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    BOOST_DESCRIBE_CLASS(HorizontalOrVerticalLayoutGroup, (LayoutGroup),
                         (spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                          childScaleWidth, childScaleHeight, reverseArrangement),
                         (), ())

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

}  // namespace Engine::UI
