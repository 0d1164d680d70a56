#include "platform/tween/tween_animation.hpp"

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/sprite_renderer_tweens.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace Engine {

void TweenAnimation::Start() {
    if (autoGenerate) CreateTween(autoPlay);
}

void TweenAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_.reset();
}

const TweenPtr& TweenAnimation::CreateTween(bool play) {
    if (tween_) tween_->Kill();
    tween_ = Make();
    if (!tween_) {
        Log::Error("TweenAnimation: the target of " + Log::Printable(gameObject()->name()) +
                   " does not fit its kind; no tween made");
        return tween_;
    }
    tween_->SetDelay(delay).SetEase(easeType).SetLoops(loops, loopType).SetLink(gameObject());
    if (!play) tween_->Pause();
    return tween_;
}

TweenPtr TweenAnimation::Make() {
    Component* on = target ? target.Get() : transform();
    if (animationType == TweenAnimationType::Fade) {
        if (auto* graphic = dynamic_cast<UI::Graphic*>(on)) return TweenFade(*graphic, endAlpha, duration);
        if (auto* group = dynamic_cast<UI::CanvasGroup*>(on)) return TweenFade(*group, endAlpha, duration);
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(on)) return TweenFade(*sprite, endAlpha, duration);
        return nullptr;
    }
    auto* moved = dynamic_cast<Transform*>(on);
    if (moved == nullptr) return nullptr;
    switch (animationType) {
        case TweenAnimationType::Move:
            return TweenMove(*moved, endValue, duration);
        case TweenAnimationType::LocalMove:
            return TweenLocalMove(*moved, endValue, duration);
        case TweenAnimationType::Rotate:
            return TweenRotate(*moved, endValue, duration);
        case TweenAnimationType::LocalRotate:
            return TweenLocalRotate(*moved, endValue, duration);
        case TweenAnimationType::Scale:
            return TweenLocalScale(*moved, endValue, duration);
        case TweenAnimationType::Fade:
            break;
    }
    return nullptr;
}

}  // namespace Engine
