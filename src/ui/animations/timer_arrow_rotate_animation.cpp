/*
 * Builds one sequence with a rotation step per listed angle and, on completion, builds the next
 * pass from scratch, so changes to the angles or timings are picked up between passes. Stopping
 * and destruction work on the stored sequence rather than on the base's cycle.
 */
#include "ui/animations/timer_arrow_rotate_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void TimerArrowRotateAnimation::Start() {
    BaseLoopAnimation::Start();
    startRotation = transform()->localRotation();
}

void TimerArrowRotateAnimation::StartAnimation() { StartLoopAnimation(true); }

void TimerArrowRotateAnimation::StartLoopAnimation(bool isFirst) {
    // Ends any earlier pass, so that two sequences never turn the arrow together.
    Engine::Tweens::Kill(&rotateId);
    sequence = Engine::NewSequence();
    for (std::size_t i = 0; i < rotationAngles.size(); ++i) {
        auto step = Engine::TweenLocalRotate(*transform(), rotationAngles[i], rotationAnimationInfo.Duration(),
                                             Engine::RotateMode::Fast);
        rotationAnimationInfo.Setup(step, gameObject());
        // Only the opening step of the first pass takes its delay from animationInfo; it is set
        // after Setup, which works on the same step.
        if (isFirst && i == 0) step->SetDelay(animationInfo.Delay());
        sequence->Append(step);
    }
    sequence->SetLink(gameObject());
    sequence->SetId(&rotateId);
    sequence->OnComplete([this] { StartLoopAnimation(false); });
}

void TimerArrowRotateAnimation::StopAnimation(bool shouldComplete) {
    if (!sequence) return;
    if (shouldComplete) sequence->Complete();
    // Completing can run the OnComplete handler, which stores a fresh pass in sequence. The member
    // is read again here, so that pass is killed too.
    sequence->Kill();
}

void TimerArrowRotateAnimation::OnDestroy() {
    if (sequence) sequence->Kill();
    BaseLoopAnimation::OnDestroy();
}

void TimerArrowRotateAnimation::ResetAnimation() { transform()->SetLocalRotation(startRotation); }

}  // namespace UI
