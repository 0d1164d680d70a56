/*
 * Ties an image's alpha to the progress of the loop cycle. A start applies beginAlpha only when
 * the animation is stopped, so this override leaves the alpha of a running flash alone; without an
 * image no cycle tween is made.
 */
#include "ui/animations/whitening_ui_animation.hpp"

#include "platform/object/game_object.hpp"

namespace UI {

void WhiteningUiAnimation::StartAnimation() {
    if (IsAnimationStopped())
        if (auto* image = whiteningImage.Get()) {
            newColor = image->color().WithAlpha(beginAlpha);
            image->SetColor(newColor);
        }
    BaseLoopAnimation::StartAnimation();
}

void WhiteningUiAnimation::ResetAnimation() {
    if (auto* image = whiteningImage.Get()) image->SetAlpha(beginAlpha);
}

Engine::TweenPtr WhiteningUiAnimation::CreateOneCycleTween() {
    if (whiteningImage.Get() == nullptr) return nullptr;
    return ProgressTween([this](float p) {
        if (auto* image = whiteningImage.Get()) image->SetAlpha(p);
    });
}

}  // namespace UI
