/*
 * Moves a content rect inside a view rect by drag, glide and spring, and reports the resulting
 * normalized position. Most methods first call UpdateBounds, which measures view and content in
 * the view's space, and then work from those two boxes. CalculateOffset is the shared edge test:
 * it tells how far a planned move must be corrected to leave no gap. Drag handlers place the
 * content directly while dragging_ is set; LateUpdate moves it otherwise, derives the velocity
 * during a drag, and raises onValueChanged by comparing with the state saved by UpdatePrevData.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/time/time.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/util/mathf.hpp"

namespace Engine::UI {
namespace {

// The engine's critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the target, from either side. The output then rests on the target
    // and the velocity becomes zero. The division needs a non-zero deltaTime, which LateUpdate
    // checks before calling.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// Maps an overshoot to a shown distance that grows ever more slowly and stays below the view size.
// For an overshoot of 100 in a view of 200, 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200
// shows about 43. The sign follows the overshoot.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

// Null when no viewport is set and the object's own transform is no RectTransform, so callers
// check the result.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) return Bounds{};
    // Starts inside out, so that the first corner sets both ends. Taking all four corners gives
    // the enclosing upright box even if the content is rotated against the view.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p(view->InverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// Grows a content smaller than the view to the view's size, axis by axis, with contentPos as its
// centre. With a view of 100, a content from 0 to 60 and pivot 0, the excess is 40, the centre
// moves from 30 to 50 and the box becomes 0 to 100: the edge at the pivot stays put.
void ScrollRect::AdjustBounds(const Bounds& view, glm::vec2 pivot, glm::vec2& contentSize, glm::vec2& contentPos) {
    const glm::vec2 excess = view.size() - contentSize;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        contentPos[axis] -= excess[axis] * (pivot[axis] - 0.5f);
        contentSize[axis] = view.size()[axis];
    }
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (view == nullptr) return;
    const Rect viewRect = view->rect();
    viewBounds_ = Bounds{viewRect.min(), viewRect.max()};
    if (c == nullptr) {
        contentBounds_ = Bounds{};
        return;
    }
    const Bounds raw = ContentBoundsInView();
    glm::vec2 contentSize = raw.size();
    glm::vec2 contentPos = raw.center();
    AdjustBounds(viewBounds_, c->pivot(), contentSize, contentPos);
    if (movementType == MovementType::Clamped) {
        // Keep the content's far edges from moving inside the view.
        const Bounds adjusted{contentPos - contentSize * 0.5f, contentPos + contentSize * 0.5f};
        glm::vec2 delta(0.0f);
        for (int axis = 0; axis < 2; ++axis) {
            // Takes the smaller of the two shifts, so closing the gap at one edge does not open
            // one at the other. With a view of 0 to 100 and a content of -150 to 50, the shifts
            // are 150 and 50, and 50 is used.
            if (viewBounds_.max[axis] > adjusted.max[axis])
                delta[axis] =
                    std::min(viewBounds_.min[axis] - adjusted.min[axis], viewBounds_.max[axis] - adjusted.max[axis]);
            else if (viewBounds_.min[axis] < adjusted.min[axis])
                delta[axis] =
                    std::max(viewBounds_.min[axis] - adjusted.min[axis], viewBounds_.max[axis] - adjusted.max[axis]);
        }
        if (delta.x * delta.x + delta.y * delta.y > Mathf::Epsilon) {
            contentPos = c->anchoredPosition() + delta;
            if (!horizontal) contentPos.x = c->anchoredPosition().x;
            if (!vertical) contentPos.y = c->anchoredPosition().y;
            AdjustBounds(viewBounds_, c->pivot(), contentSize, contentPos);
        }
    }
    contentBounds_ = Bounds{contentPos - contentSize * 0.5f, contentPos + contentSize * 0.5f};
}

// Returns the correction to add after moving the content by delta, or zero on an axis that is
// locked or has no gap. With a view of 0 to 100, a content of -20 to 180 and a delta of 50, the
// lower edge lands at 30 and the correction is -30. It reads the stored bounds, so they must be
// current. Differences up to 0.001 are ignored as rounding noise.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    glm::vec2 min = contentBounds_.min;
    glm::vec2 max = contentBounds_.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// A locked axis keeps its present coordinate whatever the caller asks for. Bounds are measured
// again after a real move, so later reads in the same frame match the new place.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position != c->anchoredPosition()) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    const float contentSize = contentBounds_.size().x;
    const float viewSize = viewBounds_.size().x;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // The share of the hidden length lying before the view: a view of 0 to 100 over a content of
    // -50 to 250 gives 50 / 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / (contentSize - viewSize);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float contentSize = contentBounds_.size().y;
    const float viewSize = viewBounds_.size().y;
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (contentSize - viewSize);
}

glm::vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The inverse of the getters. With 200 units hidden, a value of 0.5 wants the content's lower edge
// 100 before the view's; if it is now 50 before, the anchored position drops by 50. The value is
// not clamped, so one outside 0 to 1 goes past the edge. Moves up to 0.01 are skipped and leave
// the velocity as it is.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    UpdateBounds();
    const float hiddenLength = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min[axis] - value * hiddenLength;
    const float newPosition = c->anchoredPosition()[axis] + contentMin - contentBounds_.min[axis];
    glm::vec2 anchored = c->anchoredPosition();
    if (std::fabs(anchored[axis] - newPosition) > 0.01f) {
        anchored[axis] = newPosition;
        c->SetAnchoredPosition(anchored);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content.Get() != nullptr ? content.Get()->anchoredPosition() : glm::vec2(0.0f);
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// Saving the state now keeps the first LateUpdate from reporting a change when nothing has moved
// since.
void ScrollRect::OnEnable() {
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // Settling starts only with no drag in progress. The check on deltaTime also protects the
    // division in SmoothDamp.
    if (deltaTime > 0 && !dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The choice is made per axis: one can spring back from its edge while the other still
            // glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                            speed, elasticity, deltaTime);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, a speed of 1000
                // is down to 135 after one second, however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * deltaTime;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tests the planned position rather than the present one, so a glide ends at the edge
            // without first crossing it.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && deltaTime > 0) {
        // Measures the speed of the drag, to be used by the glide after release. Each frame blends
        // in deltaTime * 10 of the new value, 20 percent at 0.02 seconds, which evens out jerky
        // input. It has to run before UpdatePrevData overwrites the last position.
        const glm::vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / deltaTime;
        velocity_ += (newVelocity - velocity_) * std::min(1.0f, deltaTime * 10);
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        // Saved before the event is raised, so that a handler which moves the content causes a
        // fresh notice in the next frame instead of having its change swallowed.
        UpdatePrevData();
        onValueChanged.Raise(normalizedPosition());
    }
}

float ScrollRect::ViewportWorldBottom() const {
    const RectTransform* view = ViewRect();
    if (view == nullptr) return 0;
    const auto corners = view->GetWorldCorners();
    return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

float ScrollRect::ViewportWorldTop() const {
    const RectTransform* view = ViewRect();
    if (view == nullptr) return 0;
    const auto corners = view->GetWorldCorners();
    return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    if (!isActiveAndEnabled() || view == nullptr || content.Get() == nullptr) return;
    UpdateBounds();
    pointerStartLocalCursor_ = glm::vec2(0.0f);
    // Starts from the press position, so movement made before the drag was recognised counts
    // towards it.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, pointerStartLocalCursor_);
    contentStartPosition_ = content.Get()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || !isActiveAndEnabled() || view == nullptr || c == nullptr) return;
    glm::vec2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, localCursor)) return;
    UpdateBounds();
    // Computed from the start of the drag rather than from the last event, so rounding errors and
    // edge corrections do not add up.
    glm::vec2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content back at the edge; taking away the damped part
        // lets it stick out by that much.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

}  // namespace Engine::UI
