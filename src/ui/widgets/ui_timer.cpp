/*
 * Drives a number text and an optional fill from one linear tween of progress from 0 to 1.
 * StartTimer builds the tween, and its steps as well as the first display go through Apply.
 */
#include "ui/widgets/ui_timer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace UI {

void UiTimer::Awake() {
    if (shouldStartOnSpawn) StartTimer();
}

void UiTimer::OnDestroy() { Stop(); }

void UiTimer::StartTimer() {
    Stop();
    // Shared by the getter and the setter, so the progress outlives this call.
    auto progress = std::make_shared<float>(0.0f);
    const Engine::Ref<UiTimer> self(this);
    auto valueTween = Engine::TweenTo<float>([progress] { return *progress; },
                                             [progress, self](float t) {
                                                 *progress = t;
                                                 if (UiTimer* timer = self.Get()) timer->Apply(t);
                                             },
                                             1.0f, std::fabs(to - from));
    valueTween->SetEase(Engine::Ease::Linear);
    valueTween->SetLink(gameObject());
    valueTween->OnComplete([self] {
        UiTimer* timer = self.Get();
        if (timer == nullptr) return;
        // Dropped before the event, so a handler sees the timer as not running and may call
        // StartTimer without its new tween being reset here.
        timer->tween.reset();
        timer->OnTimerEnd.Raise();
    });
    tween = valueTween;
    // Shows the starting value now instead of at the first tween step.
    Apply(0);
}

void UiTimer::Stop() {
    if (tween) tween->Kill();
    tween.reset();
}

void UiTimer::Apply(float t) {
    // From 10 to 0, t = 0.25 gives 7.5, shown as 7.
    const float shown = from + std::clamp(t, 0.0f, 1.0f) * (to - from);
    if (Engine::UI::Text* text = timeText.Get()) text->SetText(std::to_string(static_cast<int>(shown)));
    if (Engine::UI::Image* image = fill.Get()) image->SetFillAmount(isInverseFill ? 1 - t : t);
}

}  // namespace UI
