/*
 * Measures and places children in a line, with one pair of methods serving rows and columns. Along
 * the line the children's sizes add up; across it the largest one counts. CalcAlongAxis stores the
 * group's totals for an axis and SetChildrenAlongAxis reads them back to share out the room, so
 * the calculation has to come first. The concrete classes only choose axis and direction.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"

#include <algorithm>

#include "platform/ui/layout_utility.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // Min and preferred are equal here, so sharing out the room between them cannot change the
    // size of such a child.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their share grows, and they are placed inside it at
    // their own size.
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool childForceExpandSize = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // For a row (isVertical false) axis 0 gives false, along the line, and axis 1 gives true,
    // across it; for a column it is the other way round.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
        if (useScale) {
            const float scale = child->localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Every child adds a spacing, one more than there are gaps. Widths 50 and 30 with
            // spacing 10 and no padding give 100, and the step after the loop brings that to 90.
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // An empty group has no spacing to take back and asks for its padding alone.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below min, which the division in SetChildrenAlongAxis counts
    // on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool childForceExpandSize = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Three children in reverse are visited as 2, 1, 0. Only the placing order changes, not the
    // list.
    const int start = reverseArrangement ? count - 1 : 0;
    const int step = reverseArrangement ? -1 : 1;

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int n = 0, i = start; n < count; ++n, i += step) {
            RectTransform& child = *children[i];
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
            const float scaleFactor = useScale ? child.localScale()[axis] : 1.0f;
            const float upper = flexible > 0 ? size : preferred;
            // With 200 inside the padding, a child preferring 120 gets 120, a flexible one gets
            // 200, and one with min 250 gets 250 and sticks out.
            const float requiredSpace = std::max(min, std::min(innerSize, upper));
            // The scaled size decides the placement, since that is the room the child takes up;
            // the size handed on below stays unscaled.
            const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, startOffset, requiredSpace, scaleFactor);
            } else {
                // A child of 60 in a space of 100 with alignment 0.5 moves in by 20.
                const float offsetInCell = (requiredSpace - child.sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    // The line starts at the padding unless there is room to spare and no child to take it.
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    // The stored total already includes the padding. Size 400 with preferred 300 leaves 100; at a
    // total flexible size of 2, each unit is worth 50.
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
    // Says how far the children grow from min to preferred. Totals of 100 and 300 in a size of 200
    // give 0.5, so a child with min 40 and preferred 120 gets 80. The clamp holds children at
    // their min when the group is too small, and they overflow. Equal totals skip the division by
    // zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (int n = 0, i = start; n < count; ++n, i += step) {
        RectTransform& child = *children[i];
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, controlSize, childForceExpandSize, min, preferred, flexible);
        const float scaleFactor = useScale ? child.localScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scaleFactor);
        }
        // Moves on by the scaled size: from 10, a child of 80 at scale 0.5 with spacing 5 puts the
        // next at 55.
        pos += childSize * scaleFactor + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass comes before CalcAlongAxis reads rectChildren(); the vertical pass makes no
    // such call.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
// Axis 1 is the column's own direction, so heights add up here, while the width pass above takes
// the widest child.
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace Engine::UI
