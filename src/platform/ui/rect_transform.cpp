/*
 * Derives a rect's rectangle on demand from its parent's rectangle and its own anchors, size delta
 * and pivot. The placement is stored only as the local position, so a change of those fields has
 * to rewrite it to keep the anchored position. The setters do this through ChangeLayout, and a
 * changed rectangle is then handed down the tree, each rect passing its own change to its
 * children. The layout rebuilder is told along the way.
 */
#include "platform/ui/rect_transform.hpp"

#include <cstring>

#include "platform/object/game_object.hpp"
#include "platform/ui/detail/rect_layout_cache.hpp"
#include "platform/ui/layout_rebuilder.hpp"

namespace Engine::UI {

RectTransform::RectTransform() = default;

RectTransform::~RectTransform() { LayoutRebuilder::RectDestroyed(*this); }

void RectTransform::OnTransformChanged(TransformChange change) {
    if (change == TransformChange::Parent) {
        // Dropped before ParentRect() is read, which would otherwise still answer for the former
        // parent. The former rectangle can only come from laidOutIn_, since the parent link has
        // already changed.
        parentRectKnown_ = false;
        const Rect oldParent = laidOutIn_;
        laidOutIn_ = ParentRect();
        if (gameObject() != nullptr) ChildrenParentRectChanged(RectIn(oldParent), RectIn(laidOutIn_));
    }
    LayoutRebuilder::RectChanged(*this, change);
}

void RectTransform::ChildrenParentRectChanged(const Rect& before, const Rect& after) {
    // Ends the walk down: a child with both anchors at one point keeps its size when the parent
    // grows, so nothing below it needs to move.
    if (before == after) return;
    for (const auto& child : gameObject()->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->ParentRectChanged(before, after);
}

const RectTransform* RectTransform::ParentRectTransform() const {
    if (!parentRectKnown_) {
        parentRect_ = dynamic_cast<const RectTransform*>(parent());
        parentRectKnown_ = true;
    }
    return parentRect_;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = ParentRectTransform()) return p->rect();
    return Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // With a parent 200 wide, anchors 0.25 and 0.75 and a size delta of -20, the width is 200 *
    // 0.5 - 20 = 80; a pivot of 0.5 then puts x at -40.
    glm::vec2 size = parent.size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    glm::vec2 position = -m_Pivot * size;
    return Rect{position.x, position.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    glm::vec2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return parent.position() + parent.size() * anchor;
}

// Climbs through the parents on each call until one is no rect, so the cost grows with the depth.
Rect RectTransform::rect() const { return RectIn(ParentRect()); }

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(localPosition()) - AnchorReference(ParentRect()); }

void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    glm::vec2 p = AnchorReference(ParentRect()) + v;
    SetLocalPosition(glm::vec3(p, localPosition().z));
}

glm::vec3 RectTransform::anchoredPosition3D() const { return glm::vec3(anchoredPosition(), localPosition().z); }

void RectTransform::SetAnchoredPosition3D(const glm::vec3& v) {
    glm::vec2 p = AnchorReference(ParentRect()) + glm::vec2(v);
    SetLocalPosition(glm::vec3(p, v.z));
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - m_SizeDelta * m_Pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot); }

void RectTransform::SetOffsetMin(const glm::vec2& v) {
    // Taken before the size changes, as offsetMin() depends on it. Moving the pivot by the rest of
    // the offset keeps the upper-right corner: size 100, pivot 0.5 and position 0 set to -30 give
    // offset 20, size 80 and position 10, so the corners are -30 and 50.
    glm::vec2 offset = v - offsetMin();
    glm::vec2 ap = anchoredPosition();
    ChangeLayout([&] { m_SizeDelta -= offset; });
    SetAnchoredPosition(ap + offset * (glm::vec2(1.0f) - m_Pivot));
}

void RectTransform::SetOffsetMax(const glm::vec2& v) {
    glm::vec2 offset = v - offsetMax();
    glm::vec2 ap = anchoredPosition();
    ChangeLayout([&] { m_SizeDelta += offset; });
    SetAnchoredPosition(ap + offset * m_Pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentRect();
    glm::vec2 parentSize = parent.size();
    glm::vec2 delta = m_SizeDelta;
    // Solves the size formula for the delta: 300 wanted in a parent of 400 with anchors 0 and 1
    // gives -100. The other axis keeps its delta.
    delta[i] = size - parentSize[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(delta);
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    // The parent's rectangle does not depend on this rect's fields, so one reading serves both
    // sides of the change. The anchored position must be read before change() runs, while the old
    // anchors and pivot still match the local position.
    const Rect parent = ParentRect();
    const glm::vec2 ap = anchoredPosition();
    const Rect before = RectIn(parent);
    const glm::vec2 fields[] = {m_AnchorMin, m_AnchorMax, m_SizeDelta, m_Pivot};
    change();
    const glm::vec2 changed[] = {m_AnchorMin, m_AnchorMax, m_SizeDelta, m_Pivot};
    if (std::memcmp(fields, changed, sizeof fields) != 0) LayoutRebuilder::MarkLayoutForRebuild(*this);
    SetLocalPosition(glm::vec3(AnchorReference(parent) + ap, localPosition().z));
    const Rect after = RectIn(parent);
    if (before == after || gameObject() == nullptr) {
        // The same size in other bits (a zero's sign): the layouts below read it too.
        if (std::memcmp(&before, &after, sizeof before) != 0) LayoutRebuilder::MarkLayoutForRebuild(*this, true);
        return;
    }
    ChildrenParentRectChanged(before, after);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    laidOutIn_ = newParent;
    // Worked out from the rectangle passed in, because anchoredPosition() would already read the
    // parent's new one.
    const glm::vec2 ap = glm::vec2(localPosition()) - AnchorReference(oldParent);
    const Rect before = RectIn(oldParent);
    SetLocalPosition(glm::vec3(AnchorReference(newParent) + ap, localPosition().z));
    const Rect after = RectIn(newParent);
    if (before == after) {
        // The walk stops here, so this mark has to reach the layouts below by itself.
        if (std::memcmp(&before, &after, sizeof before) != 0) LayoutRebuilder::MarkLayoutForRebuild(*this, true);
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(*this);
    ChildrenParentRectChanged(before, after);
}

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    ChangeLayout([&] { m_AnchorMin = v; });
}
void RectTransform::SetAnchorMax(const glm::vec2& v) {
    ChangeLayout([&] { m_AnchorMax = v; });
}
void RectTransform::SetPivot(const glm::vec2& v) {
    ChangeLayout([&] { m_Pivot = v; });
}
void RectTransform::SetSizeDelta(const glm::vec2& v) {
    ChangeLayout([&] { m_SizeDelta = v; });
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // ScreenPointToWorldPoint relies on this order, taking corner 0 as lower left and corner 2 as
    // upper right.
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

}  // namespace Engine::UI
