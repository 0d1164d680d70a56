#pragma once
// Colour tweens of a sprite renderer, like the shortcuts of shortcuts.hpp:
// a running value tween whose start value is read when it starts; its
// target is the renderer (for Tweens::KillTarget), and it dies silently
// when the renderer is destroyed.
#include "platform/tween/value_tween.hpp"
#include "platform/util/color.hpp"

namespace Engine {

class SpriteRenderer;

ValueTweenPtr<Color> TweenColor(SpriteRenderer& renderer, const Color& endValue, float duration);
// The renderer's alpha; its red, green and blue stay.
ValueTweenPtr<float> TweenFade(SpriteRenderer& renderer, float endValue, float duration);

}  // namespace Engine
