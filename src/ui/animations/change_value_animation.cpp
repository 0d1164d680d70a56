/*
 * Moves currentValue towards endValue or beginValue, by a tween or at once, with the writes going
 * through SetCurrentValue so that listeners hear of each one. The event is raised even when the
 * value is unchanged.
 */
#include "ui/animations/change_value_animation.hpp"

#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"

namespace UI {

void ChangeValueAnimation::SetCurrentValue(float value) {
    currentValue = value;
    onValueChange.Raise(value);
}

void ChangeValueAnimation::SetShowImmediately() {
    SetCurrentValue(endValue);
    onShow.Raise();
}

void ChangeValueAnimation::SetHideImmediately() {
    SetCurrentValue(beginValue);
    onHide.Raise();
}

Engine::TweenPtr ChangeValueAnimation::CreateShowTween() {
    onShow.Raise();
    auto tween = Engine::TweenTo<float>([this] { return currentValue; }, [this](const float& v) { SetCurrentValue(v); },
                                        endValue, ShowDuration());
    // A show starts from wherever the value is: with the default ends, one that begins at 0.4 runs
    // from 0.4 to 1 and still takes the whole ShowDuration.
    tween->ChangeStartValue(currentValue);
    return tween;
}

Engine::TweenPtr ChangeValueAnimation::CreateHideTween() {
    auto tween = Engine::TweenTo<float>([this] { return currentValue; }, [this](const float& v) { SetCurrentValue(v); },
                                        beginValue, HideDuration());
    tween->ChangeStartValue(currentValue);
    tween->OnComplete([this] { onHide.Raise(); });
    return tween;
}

}  // namespace UI
