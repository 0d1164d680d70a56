/*
 * Keeps the requested value apart from the two displayed fills: calls store the raw factor, and
 * Update moves the fills towards its clamped form frame by frame. Until Initialize has run, the
 * displayed values are -1 and Update does nothing. Showing and hiding run separately from the
 * fills, through Play.
 */
#include "behaviour/progress_bar_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/time/time.hpp"

namespace Behaviour {
namespace {

// A factor to show: finite, within 0..1.
float Clamped(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// `from` moved towards `to` by at most `step`.
float Towards(float from, float to, float step) {
    // Landing exactly on the target prevents overshoot: from 0.45 towards 0.5 with step 0.1 gives
    // 0.5, while from 0.2 it gives 0.3.
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

void ProgressBarView::Initialize(int newAmount, float newFactor) {
    gameObject()->SetActive(true);
    calls.push_back("initialize " + std::to_string(newAmount));
    ChangeAmount(newAmount, newFactor);
    // Setting both fills here skips the gradual movement that a plain ChangeAmount would start.
    currentViewFactor = Clamped(newFactor);
    currentBackViewFactor = currentViewFactor;
    backFillDelay = delayForBackFill;
    ApplyFills();
    if (canHide)
        TryHide(true, true);
    else
        TryShow(true);
}

void ProgressBarView::ChangeAmount(int newAmount, float newFactor) {
    amount = newAmount;
    factor = newFactor;
    if (Engine::UI::Text* text = countText.Get()) text->SetText(std::to_string(newAmount));
    calls.push_back("change " + std::to_string(newAmount));
}

void ProgressBarView::TryShow(bool isImmediate) {
    calls.push_back("show");
    if (isShown) return;
    isShown = true;
    Play(true, isImmediate);
}

void ProgressBarView::TryHide(bool isImmediate, bool isForce) {
    calls.push_back("hide");
    if (!isShown && !isForce) return;
    isShown = false;
    // A bar that cannot hide stays in view.
    if (canHide) Play(false, isImmediate);
}

void ProgressBarView::Play(bool show, bool isImmediate) {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) {
        if (show)
            animation->Show(isImmediate, nullptr, 0, true);
        else
            animation->Hide(isImmediate, nullptr, 0, true);
        return;
    }
    // Only the scale changes; the object's active state is left alone.
    transform()->SetLocalScale(glm::vec3(show ? 1.0f : 0.0f));
}

void ProgressBarView::Update() {
    if (currentViewFactor < 0) return;
    const float target = Clamped(factor);
    // Unscaled time keeps the fills moving at the same pace whatever the time scale.
    const float deltaTime = Engine::Time::unscaledDeltaTime();
    // A negative speed counts as 0, so the fill stands still instead of moving away from the
    // target.
    currentViewFactor = Towards(currentViewFactor, target, std::max(0.0f, changeFilledAmountSpeed) * deltaTime);
    // The delay is reloaded only when the back fill has arrived, so a change during catch-up
    // doesn't start a new wait. With the default speeds, a drop from 1 to 0.4 takes the front
    // about 0.6 seconds; the back waits 0.5, then needs about 1.2 more.
    if (std::fabs(currentBackViewFactor - target) < 1e-4f) {
        currentBackViewFactor = target;
        backFillDelay = delayForBackFill;
    } else if (backFillDelay > 0) {
        backFillDelay -= deltaTime;
    } else {
        currentBackViewFactor =
            Towards(currentBackViewFactor, target, std::max(0.0f, changeBackFilledAmountSpeed) * deltaTime);
    }
    ApplyFills();
}

void ProgressBarView::ApplyFills() {
    if (Engine::UI::Image* front = filledImage.Get()) front->SetFillAmount(currentViewFactor);
    if (Engine::UI::Image* back = backFilledImage.Get()) back->SetFillAmount(currentBackViewFactor);
}

}  // namespace Behaviour
