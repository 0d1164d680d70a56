/*
 * Slides a rectangle between two anchored positions derived from a stored placement and
 * currentOffset. Awake looks up the rectangle, reads its placement and computes both positions
 * before the base Awake runs; the setters and tweens then use the results.
 */
#include "ui/animations/local_move_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void LocalMoveAnimation::Awake() {
    currentOffset = offset;
    rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    RecalculateValues();
    BaseAnimation::Awake();
}

void LocalMoveAnimation::RecalculateValues() {
    // Takes the live position as the placement, so the call has to come while the element stands
    // where it was placed.
    if (auto* rt = rectTransform.Get()) startAnchoredPosition = rt->anchoredPosition();
    ComputePositions();
}

void LocalMoveAnimation::ComputePositions() {
    // Placed at (100, 0) with offset (-50, 0), false gives begin (50, 0) and end (100, 0); true
    // gives begin (100, 0) and end (50, 0).
    if (!isEndOffset) {
        beginPosition = startAnchoredPosition + currentOffset;
        endPosition = startAnchoredPosition;
    } else {
        beginPosition = startAnchoredPosition;
        endPosition = startAnchoredPosition + currentOffset;
    }
}

void LocalMoveAnimation::RewriteOffset(const glm::vec2& newOffset) {
    currentOffset = newOffset;
    ComputePositions();
    // With isEndOffset true the begin position does not depend on the offset, so only the other
    // mode has to move an element that is not shown.
    if (!isEndOffset && !IsShow() && setInBegin) SetInBegin();
}

void LocalMoveAnimation::SetInBegin() {
    if (auto* rt = rectTransform.Get()) rt->SetAnchoredPosition(beginPosition);
}

void LocalMoveAnimation::SetShowImmediately() {
    if (auto* rt = rectTransform.Get()) rt->SetAnchoredPosition(endPosition);
}

void LocalMoveAnimation::SetHideImmediately() { SetInBegin(); }

Engine::TweenPtr LocalMoveAnimation::CreateShowTween() {
    auto* rt = rectTransform.Get();
    return rt != nullptr ? Engine::TweenAnchorPos(*rt, endPosition, ShowDuration()) : nullptr;
}

Engine::TweenPtr LocalMoveAnimation::CreateHideTween() {
    auto* rt = rectTransform.Get();
    return rt != nullptr ? Engine::TweenAnchorPos(*rt, beginPosition, HideDuration()) : nullptr;
}

}  // namespace UI
