/*
 * Tweens the colour field of a sprite renderer, whole or alpha alone, through one helper that
 * builds, guards and registers the tween.
 */
#include "platform/tween/sprite_renderer_tweens.hpp"

#include <memory>
#include <utility>

#include "platform/render/sprite_renderer.hpp"

namespace Engine {
namespace {

template <class T, class Get, class Set>
ValueTweenPtr<T> RendererTween(SpriteRenderer& renderer, Get get, Set set, const T& endValue, float duration) {
    SpriteRenderer* raw = &renderer;
    // Both lambdas hold the bare pointer, so the guard set below must be in place before the tween
    // is stepped.
    auto tween = std::make_shared<ValueTween<T>>([raw, get] { return get(*raw); },
                                                 [raw, set](const T& v) { set(*raw, v); }, endValue, duration);
    tween->SetTarget(raw);
    TweenDetail::TweenAccess::SetGuard(*tween, raw);
    Tweens::Add(tween);
    return tween;
}

}  // namespace

ValueTweenPtr<Color> TweenColor(SpriteRenderer& renderer, const Color& endValue, float duration) {
    return RendererTween<Color>(
        renderer, [](SpriteRenderer& r) { return r.color; }, [](SpriteRenderer& r, const Color& v) { r.color = v; },
        endValue, duration);
}

// Touches only the alpha in place, so colour changes made elsewhere during the fade are kept.
ValueTweenPtr<float> TweenFade(SpriteRenderer& renderer, float endValue, float duration) {
    return RendererTween<float>(
        renderer, [](SpriteRenderer& r) { return r.color.a; }, [](SpriteRenderer& r, const float& v) { r.color.a = v; },
        endValue, duration);
}

}  // namespace Engine
