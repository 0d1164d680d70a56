/*
 * Rotates the transform about Z in one of two modes chosen by isPinPongAnimation: a swing computed
 * from progress, or a spin made by a rotation tween. Start fixes the resting angle, StartAnimation
 * derives the per-run values from it, and the cycle tweens read those values.
 */
#include "ui/animations/loop_rotation_ui_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void LoopRotationUIAnimation::Start() {
    beginEulerAngle = transform()->eulerAngles();
    // Settled before the base starts, because StartAnimation computes angleOffset from
    // beginEulerAngle.z.
    if (shouldSetInitialAngle && isPinPongAnimation) {
        beginEulerAngle.z = initialAngle;
        transform()->SetEulerAngles(beginEulerAngle);
    }
    BaseLoopAnimation::Start();
}

void LoopRotationUIAnimation::StartAnimation() {
    if (IsAnimationStopped()) {
        // A resting angle of -10 with maxAngle 30 gives an offset of 40, so p = 0.5 puts the swing
        // at 10 degrees.
        angleOffset = maxAngle - beginEulerAngle.z;
        eulerAngles = transform()->eulerAngles();
        // The turn per cycle, not per second: speed 90 with a duration of 2 adds 180 degrees.
        addedEulerAnglesForNonPinPong = glm::vec3(0, 0, speed * durationForPinPongAnimation);
    }
    BaseLoopAnimation::StartAnimation();
}

void LoopRotationUIAnimation::ResetAnimation() { transform()->SetEulerAngles(beginEulerAngle); }

Engine::TweenPtr LoopRotationUIAnimation::CreateOneCycleTween() {
    if (isPinPongAnimation) {
        return ProgressTween([this](float p) {
            glm::vec3 e = beginEulerAngle;
            e.z = beginEulerAngle.z + p * angleOffset;
            transform()->SetEulerAngles(e);
        });
    }
    auto tween = Engine::TweenRotate(*transform(), eulerAngles + addedEulerAnglesForNonPinPong, Duration(),
                                     Engine::RotateMode::FastBeyond360);
    tween->ChangeStartValue(eulerAngles);
    return tween;
}

void LoopRotationUIAnimation::PrepareCachedTween(const Engine::TweenPtr& tween) {
    // A reused spin tween still holds the ends it was built with, so both are rewritten from the
    // current fields before it restarts.
    if (!isPinPongAnimation)
        if (auto spin = std::dynamic_pointer_cast<Engine::ValueTween<glm::vec3>>(tween))
            spin->ChangeValues(eulerAngles, eulerAngles + addedEulerAnglesForNonPinPong);
    tween->Restart(true);
}

}  // namespace UI
