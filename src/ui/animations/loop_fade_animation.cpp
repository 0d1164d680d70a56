/*
 * Drives the graphic's alpha as beginFade times progress through a lazily cached component
 * reference; a reset writes the full beginFade.
 */
#include "ui/animations/loop_fade_animation.hpp"

#include "platform/object/game_object.hpp"

namespace UI {

Engine::UI::Graphic* LoopFadeAnimation::Graphic() {
    if (!graphic.IsSet()) graphic = GetComponent<Engine::UI::Graphic>();
    return graphic.Get();
}

void LoopFadeAnimation::ResetAnimation() {
    if (auto* g = Graphic()) g->SetAlpha(beginFade);
}

void LoopFadeAnimation::OnDestroy() {
    // The tween callback captures this, so the loop is stopped before the base's own teardown.
    StopAnimation(false);
    BaseLoopAnimation::OnDestroy();
}

Engine::TweenPtr LoopFadeAnimation::CreateOneCycleTween() {
    if (Graphic() == nullptr) return nullptr;
    return ProgressTween([this](float p) {
        if (auto* g = graphic.Get()) g->SetAlpha(beginFade * p);
    });
}

}  // namespace UI
