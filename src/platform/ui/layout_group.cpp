/*
 * Holds what concrete layout groups share: the list of children, the totals per axis and the
 * arithmetic that places a child. The horizontal input pass gathers the children, and
 * rectChildren_ then serves the later passes until it runs again. Registration with the rebuilder
 * follows enabling and disabling.
 */
#include "platform/ui/layout_group.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

// The rebuilder keeps raw pointers, so none may outlive the group; unregistering a second time
// does nothing.
LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(this); }

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (const auto& child : gameObject()->Children()) {
        if (!child->activeInHierarchy()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child->transform())) rectChildren_.push_back(rect);
    }
}

// MiddleRight is 5: column 5 % 3 = 2 gives 1, row 5 / 3 = 1 gives 0.5.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float availableSpace = rectTransform()->rect().size()[axis];
    // With 200 available, 100 needed and padding of 10 on both sides, 80 is left; centred children
    // start at 10 + 40 = 50.
    const float surplusSpace = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMinSize_[axis] = totalMin;
    totalPreferredSize_[axis] = totalPreferred;
    totalFlexibleSize_[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    glm::vec2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    glm::vec2 position = child.anchoredPosition();
    // y grows upwards from the top anchor, hence the minus: pos 10, size 40, pivot 0.5 and scale 1
    // give -30.
    position[axis] = axis == 0 ? pos + size * child.pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) {
    SetChildAlongAxisWithScale(child, axis, pos, child.sizeDelta()[axis], scaleFactor);
}

}  // namespace Engine::UI
