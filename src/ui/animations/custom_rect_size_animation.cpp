/*
 * Resizes its own rectangle between two sizes that are worked out afresh for each tween or
 * immediate change. Width uses the authored widthSize, height the run-time pair currentHeightSize,
 * and the rectangle's present size goes into the calculation for both axes.
 */
#include "ui/animations/custom_rect_size_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void CustomRectSizeAnimation::Awake() {
    // Null when the transform is not a RectTransform; CanShow and CanHide then return false.
    rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    // Replaces any pair set earlier, so SetHeightSize counts only when called after Awake.
    currentHeightSize = heightSize;
    BaseAnimation::Awake();
}

glm::vec2 CustomRectSizeAnimation::BeginSize() const {
    glm::vec2 current = rectTransform ? rectTransform->sizeDelta() : glm::vec2(0.0f);
    return {BeginSizeOnAxis(isNeedChangeWidth, widthSize, current.x),
            BeginSizeOnAxis(isNeedChangeHeight, currentHeightSize, current.y)};
}

glm::vec2 CustomRectSizeAnimation::EndSize() const {
    glm::vec2 current = rectTransform ? rectTransform->sizeDelta() : glm::vec2(0.0f);
    return {EndSizeOnAxis(isNeedChangeWidth, widthSize, current.x),
            EndSizeOnAxis(isNeedChangeHeight, currentHeightSize, current.y)};
}

void CustomRectSizeAnimation::SetInBegin() {
    if (auto* rt = rectTransform.Get()) rt->SetSizeDelta(BeginSize());
}

void CustomRectSizeAnimation::SetShowImmediately() {
    if (auto* rt = rectTransform.Get()) rt->SetSizeDelta(EndSize());
}

void CustomRectSizeAnimation::SetHideImmediately() { SetInBegin(); }

Engine::TweenPtr CustomRectSizeAnimation::CreateShowTween() {
    auto* rt = rectTransform.Get();
    // EndSize is evaluated here, so a pair set while this tween runs does not move its target.
    return rt != nullptr ? Engine::TweenSizeDelta(*rt, EndSize(), ShowDuration()) : nullptr;
}

Engine::TweenPtr CustomRectSizeAnimation::CreateHideTween() {
    auto* rt = rectTransform.Get();
    return rt != nullptr ? Engine::TweenSizeDelta(*rt, BeginSize(), HideDuration()) : nullptr;
}

}  // namespace UI
