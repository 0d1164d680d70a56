/*
 * Counts time up to openTime after StartFill, shows it as the image's fill, then hides the bar and
 * raises OnFilled once per run.
 */
#include "ui/widgets/open_progress_bar_view.hpp"

#include <algorithm>

#include "platform/time/time.hpp"

namespace UI {

void OpenProgressBarView::StartFill() {
    canUpdate = true;
    currentOpenTime = 0.0f;
}

void OpenProgressBarView::Update() {
    if (!canUpdate) return;
    // An openTime of 0 or less counts as full, which also avoids the division.
    float fill = openTime > 0.0f ? std::clamp(currentOpenTime / openTime, 0.0f, 1.0f) : 1.0f;
    if (openProgressImage) openProgressImage->SetFillAmount(fill);
    if (currentOpenTime < openTime) {
        currentOpenTime += Engine::Time::deltaTime();
        return;
    }
    // State is reset before OnFilled, so a handler can call StartFill and begin another run.
    canUpdate = false;
    currentOpenTime = 0.0f;
    if (showHideAnimation) showHideAnimation->Hide(false, nullptr, 0.0f, true);
    OnFilled.Raise();
}

void OpenProgressBarView::Show(bool isImmediately, std::function<void()> callback) {
    // Without an animation the callback runs at once, so a caller waiting for it still goes on.
    if (showHideAnimation)
        showHideAnimation->Show(isImmediately, std::move(callback), 0.0f, true);
    else if (callback)
        callback();
}

void OpenProgressBarView::Hide(bool isImmediately, std::function<void()> callback) {
    if (showHideAnimation)
        showHideAnimation->Hide(isImmediately, std::move(callback), 0.0f, true);
    else if (callback)
        callback();
}

}  // namespace UI
