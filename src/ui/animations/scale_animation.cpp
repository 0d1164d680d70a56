/*
 * Jumps or tweens the uniform local scale between its hidden and shown values; the tweens are
 * given only a target and a duration.
 */
#include "ui/animations/scale_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void ScaleAnimation::SetInBegin() { transform()->SetLocalScale(glm::vec3(beginScale)); }
void ScaleAnimation::SetShowImmediately() { transform()->SetLocalScale(glm::vec3(EndScale())); }
void ScaleAnimation::SetHideImmediately() { SetInBegin(); }

Engine::TweenPtr ScaleAnimation::CreateShowTween() {
    // The target is read as the tween is built, so SetEndScale during a show affects the next one.
    return Engine::TweenLocalScale(*transform(), EndScale(), ShowDuration());
}

Engine::TweenPtr ScaleAnimation::CreateHideTween() {
    return Engine::TweenLocalScale(*transform(), beginScale, HideDuration());
}

}  // namespace UI
