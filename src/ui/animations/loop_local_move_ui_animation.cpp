/*
 * Slides the element's anchored position along offset, measured from an origin captured in Start
 * and again when a stopped loop is started.
 */
#include "ui/animations/loop_local_move_ui_animation.hpp"

#include "platform/object/game_object.hpp"

namespace UI {

void LoopLocalMoveUiAnimation::Start() {
    rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    if (auto* rt = rectTransform.Get()) beginPosition = rt->anchoredPosition();
    BaseLoopAnimation::Start();
}

void LoopLocalMoveUiAnimation::StartAnimation() {
    if (!rectTransform.IsSet()) rectTransform = dynamic_cast<Engine::UI::RectTransform*>(transform());
    // Re-reading the origin during a running loop would take a half-moved position as the new
    // start and shift the whole path.
    if (auto* rt = rectTransform.Get(); rt != nullptr && IsAnimationStopped()) beginPosition = rt->anchoredPosition();
    BaseLoopAnimation::StartAnimation();
}

void LoopLocalMoveUiAnimation::ResetAnimation() {
    if (auto* rt = rectTransform.Get()) rt->SetAnchoredPosition(beginPosition);
}

Engine::TweenPtr LoopLocalMoveUiAnimation::CreateOneCycleTween() {
    if (rectTransform.Get() == nullptr) return nullptr;
    return ProgressTween([this](float p) {
        // With beginPosition (10, 0) and offset (0, 20), p = 0.5 gives (10, 10).
        if (auto* rt = rectTransform.Get()) rt->SetAnchoredPosition(beginPosition + offset * p);
    });
}

}  // namespace UI
