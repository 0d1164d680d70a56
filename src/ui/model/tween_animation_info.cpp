/*
 * Resolves a tween's start delay and copies ease, delay and time mode onto it; every Setup
 * overload goes through Apply.
 */
#include "ui/model/tween_animation_info.hpp"

#include "platform/object/game_object.hpp"

namespace UI {

float TweenAnimationInfo::Delay() const {
    // An override of 0 still wins, since presence is tested.
    if (currentDelay) return *currentDelay;
    if (isRandomDelay) return minMaxDelay.RandomValue(false);
    return delay;
}

void TweenAnimationInfo::Apply(Engine::Tween& tween, float additionalDelay) const {
    if (ease == Engine::Ease::Custom)
        tween.SetEase(curve);
    else
        tween.SetEase(ease);
    tween.SetDelay(Delay() + additionalDelay);
    tween.SetUpdate(isNeedIgnoreTimeScale);
}

}  // namespace UI
