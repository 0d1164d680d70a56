/*
 * Turns pointer down and up into scale tweens and hands the scale back to the pulsing loop after
 * release. Both tweens carry the component's address as their id, so each handler can kill the
 * previous tween before starting its own, and locking or destruction can kill whichever is
 * running.
 */
#include "ui/animations/pressed_button_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

Engine::Transform* PressedButtonAnimation::TransformForScale() const {
    if (auto* t = overridenTransformForScale.Get()) return t;
    return transform();
}

void PressedButtonAnimation::Awake() { loopScaleButtonAnimation = GetComponent<LoopScaleButtonAnimation>(); }

void PressedButtonAnimation::OnDestroy() { Engine::Tweens::Kill(this); }

void PressedButtonAnimation::SetIsAnimationLocked(bool locked) {
    if (locked) Engine::Tweens::Kill(this);
    isAnimationLocked = locked;
}

void PressedButtonAnimation::OnPointerDown(const Engine::UI::PointerEventData&) {
    if (isAnimationLocked) return;
    // The loop may write the same scale as the press tween, so it has to stop first.
    if (auto* loop = loopScaleButtonAnimation.Get()) loop->StopAnimation(false);
    Engine::Tweens::Kill(this);
    auto tween = Engine::TweenLocalScale(*TransformForScale(), pressedDownScale, pressedAnimationInfo.Duration());
    pressedAnimationInfo.Setup(tween, Engine::TweenId(this));
}

void PressedButtonAnimation::OnPointerUp(const Engine::UI::PointerEventData&) {
    if (isAnimationLocked) return;
    Engine::Tweens::Kill(this);
    auto tween = Engine::TweenLocalScale(*TransformForScale(), 1.0f, unpressedAnimationInfo.Duration());
    unpressedAnimationInfo.Setup(tween, Engine::TweenId(this));
    // The loop resumes only when the scale is back at 1; starting it with the release would set
    // two writers on one scale.
    tween->OnComplete([this] {
        if (auto* loop = loopScaleButtonAnimation.Get()) loop->StartAnimation();
    });
}

}  // namespace UI
