/*
 * Adds locking to the loop and places the flare at the minimum corner before each cycle.
 * OnCycleEnd reaches the StartAnimation override too, so the lock is also checked between cycles.
 * shouldContinueOnUnlock carries the wish to run across a locked spell.
 */
#include "ui/animations/flare_ui_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"

namespace UI {

void FlareUiAnimation::StartAnimation() {
    shouldContinueOnUnlock = true;
    if (isLocked) return;
    if (auto* flare = flareRectTransform.Get()) {
        startPosition = {minMaxPositionX.minValue, minMaxPositionY.minValue};
        flare->SetAnchoredPosition(startPosition);
    }
    BaseLoopAnimation::StartAnimation();
}

void FlareUiAnimation::StopAnimation(bool shouldComplete) {
    BaseLoopAnimation::StopAnimation(shouldComplete);
    shouldContinueOnUnlock = false;
}

void FlareUiAnimation::ResetAnimation() {
    if (auto* flare = flareRectTransform.Get()) flare->SetAnchoredPosition(startPosition);
}

Engine::TweenPtr FlareUiAnimation::CreateOneCycleTween() {
    auto* flare = flareRectTransform.Get();
    if (flare == nullptr) return nullptr;
    return Engine::TweenAnchorPos(*flare, {minMaxPositionX.maxValue, minMaxPositionY.maxValue}, Duration());
}

void FlareUiAnimation::Lock() {
    // Read first, since StopAnimation sets isAnimationStopped.
    bool wasRunning = !isAnimationStopped;
    // Set before the stop: completing a looping cycle can call StartAnimation, which then returns
    // early instead of beginning another.
    isLocked = true;
    StopAnimation(true);
    // Written after StopAnimation, which clears it.
    shouldContinueOnUnlock = wasRunning;
    onLockStateChanged.Raise(true);
}

void FlareUiAnimation::Unlock() {
    isLocked = false;
    if (shouldContinueOnUnlock) {
        shouldContinueOnUnlock = false;
        StartAnimation();
    }
    onLockStateChanged.Raise(false);
}

}  // namespace UI
