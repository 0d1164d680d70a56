/*
 * Moves a graphic between two colours fixed by RecalculateValues, which Awake runs once the
 * graphic is looked up and before the base Awake. Without a graphic the setters do nothing and no
 * tween is made.
 */
#include "ui/animations/color_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void ColorAnimation::Awake() {
    graphic = GetComponent<Engine::UI::Graphic>();
    RecalculateValues();
    BaseAnimation::Awake();
}

void ColorAnimation::RecalculateValues() {
    Engine::UI::Graphic* g = graphic.Get();
    if (g == nullptr) return;
    if (!isEndColor) {
        // Must be read before SetColor overwrites it. With a white graphic and an authored red,
        // endColor becomes white, startColor red, and the graphic turns red.
        endColor = g->color();
        startColor = color;
        g->SetColor(color);
    } else {
        endColor = color;
        startColor = g->color();
    }
}

void ColorAnimation::SetShowImmediately() {
    if (auto* g = graphic.Get()) g->SetColor(endColor);
}

void ColorAnimation::SetHideImmediately() {
    if (auto* g = graphic.Get()) g->SetColor(startColor);
}

Engine::TweenPtr ColorAnimation::CreateShowTween() {
    auto* g = graphic.Get();
    return g != nullptr ? Engine::TweenColor(*g, endColor, ShowDuration()) : nullptr;
}

Engine::TweenPtr ColorAnimation::CreateHideTween() {
    auto* g = graphic.Get();
    return g != nullptr ? Engine::TweenColor(*g, startColor, HideDuration()) : nullptr;
}

}  // namespace UI
