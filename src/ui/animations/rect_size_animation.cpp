/*
 * Resizes the element's rectangle between a hidden and a shown size, either at once or by a tween.
 * Sizes are worked out per axis from the target pairs and the rectangle's current size, then
 * joined into one vector. The Rewrite methods change the targets at run time, after Awake has
 * filled them from the configured sizes.
 */
#include "ui/animations/rect_size_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void RectSizeAnimation::Awake() {
    rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    // Working copies, so that rewrites leave widthSize and heightSize as configured. A rewrite
    // made before Awake is overwritten here.
    targetWidthSize = widthSize;
    targetHeightSize = heightSize;
    BaseAnimation::Awake();
}

float RectSizeAnimation::CurrentWidth() const {
    auto* rt = rectTransform.Get();
    // Zero stands in when the object has no RectTransform; the setters and tween builders check
    // for that case themselves.
    return rt != nullptr ? rt->sizeDelta().x : 0.0f;
}
float RectSizeAnimation::CurrentHeight() const {
    auto* rt = rectTransform.Get();
    return rt != nullptr ? rt->sizeDelta().y : 0.0f;
}

float RectSizeAnimation::TargetWidthBeginSize() const {
    return BeginSizeOnAxis(isNeedChangeWidth, targetWidthSize, CurrentWidth());
}
float RectSizeAnimation::TargetWidthEndSize() const {
    return EndSizeOnAxis(isNeedChangeWidth, targetWidthSize, CurrentWidth());
}
float RectSizeAnimation::TargetHeightBeginSize() const {
    return BeginSizeOnAxis(isNeedChangeHeight, targetHeightSize, CurrentHeight());
}
float RectSizeAnimation::TargetHeightEndSize() const {
    return EndSizeOnAxis(isNeedChangeHeight, targetHeightSize, CurrentHeight());
}

void RectSizeAnimation::SetInBegin() {
    if (auto* rt = rectTransform.Get()) rt->SetSizeDelta(BeginSize());
}

void RectSizeAnimation::TrySetInBegin() {
    if (!IsShow() && setInBegin) SetInBegin();
}

void RectSizeAnimation::SetShowImmediately() {
    if (auto* rt = rectTransform.Get()) rt->SetSizeDelta(EndSize());
}

void RectSizeAnimation::SetHideImmediately() { SetInBegin(); }

Engine::TweenPtr RectSizeAnimation::CreateShowTween() {
    auto* rt = rectTransform.Get();
    // EndSize() is evaluated once, as the tween is built. If only the width changes, to 200, and
    // the height is 50 now, the target is (200, 50), so the tween also holds the height at 50.
    return rt != nullptr ? Engine::TweenSizeDelta(*rt, EndSize(), ShowDuration()) : nullptr;
}

Engine::TweenPtr RectSizeAnimation::CreateHideTween() {
    auto* rt = rectTransform.Get();
    return rt != nullptr ? Engine::TweenSizeDelta(*rt, BeginSize(), HideDuration()) : nullptr;
}

void RectSizeAnimation::RewriteWidthSize(std::optional<float> newBeginSize, std::optional<float> newEndSize) {
    // An empty optional keeps the present target, so one end can be changed without knowing the
    // other.
    if (newBeginSize) targetWidthSize.beginSize = *newBeginSize;
    if (newEndSize) targetWidthSize.endSize = *newEndSize;
    if (!IsShow() && setInBegin) SetInBegin();
}

void RectSizeAnimation::RewriteHeightSize(std::optional<float> newBeginSize, std::optional<float> newEndSize,
                                          bool shouldChangeTweenIfActive) {
    if (newBeginSize) targetHeightSize.beginSize = *newBeginSize;
    if (newEndSize) targetHeightSize.endSize = *newEndSize;
    if (!IsShow() && setInBegin) SetInBegin();
    // Only a running show heads for the end size; a hide must keep its own target. The cast limits
    // retargeting to a plain vec2 tween, and any other kind runs on unchanged.
    if (shouldChangeTweenIfActive && activeTween && activeTween->IsActive() && IsShow())
        if (auto single = std::dynamic_pointer_cast<Engine::ValueTween<glm::vec2>>(activeTween))
            single->ChangeEndValue(EndSize());
}

}  // namespace UI
