/*
 * Follows one timer at a time and rewrites the texts whenever it reports a change. Binding and
 * unbinding keep the registered callback and the stored pointer in step.
 */
#include "ui/widgets/ui_timer_viewer.hpp"

#include "core/update/timer.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/format.hpp"
#include "ui/widgets/text_with_underlay.hpp"

namespace UI {

// Does not call Refresh itself, so a caller that wants the time shown at once calls it after
// binding.
void UiTimerViewer::Initialize(const std::string& pattern, Core::Timer* newTimer) {
    DisconnectTimer();
    timer = newTimer;
    textPattern = pattern.empty() ? "{0}" : pattern;
    if (timer != nullptr)
        timer->AddOnTimeChangedCallback(Engine::Action<float>(this, &UiTimerViewer::Timer_OnTimeChanged));
}

void UiTimerViewer::DisconnectTimer() {
    // The action is built anew, so its object and method must match those registered in
    // Initialize.
    if (timer != nullptr)
        timer->RemoveOnTimeChangedCallback(Engine::Action<float>(this, &UiTimerViewer::Timer_OnTimeChanged));
    // Cleared so that a second call, such as the one from OnDestroy, does nothing.
    timer = nullptr;
}

void UiTimerViewer::OnDestroy() { DisconnectTimer(); }

void UiTimerViewer::Timer_OnTimeChanged(float /*time*/) { Refresh(); }

void UiTimerViewer::Refresh() {
    if (timer == nullptr) return;
    const std::string time = FyrnCommon::Extensions::TimeConvertExtensions::ToTimeFormat(
        timer->CurrentTimeSpan(), timeConvert, useLetters, separator, allowZero, depth, totalValues);
    const std::string text = Engine::Format(textPattern, time);
    if (Engine::UI::Text* label = timerText.Get())
        label->SetText(text);
    else if (TextWithUnderlay* underlay = timerTextWithUnderlay.Get())
        underlay->SetText(text);
    for (const Engine::Ref<Engine::UI::Text>& other : timerTexts)
        if (Engine::UI::Text* label = other.Get()) label->SetText(text);
}

}  // namespace UI
