/*
 * Shows an amount as text and as two fills, where the front one follows the target at once and the
 * back one trails after a delay. ChangeAmount only sets the target; CustomUpdate moves the fills
 * towards it on each update while the component is enabled, and Initialize makes them jump.
 * Visibility is handled apart from this: showing and hiding end in Play, which uses the animation
 * or, without one, the transform's scale.
 */
#include "behaviour/unit_ui/progress_bar_view.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"

namespace Behaviour {
namespace {

// A factor to show: finite, within 0..1.
float Clamped(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

// `from` moved towards `to` by at most `step`.
float Towards(float from, float to, float step) {
    // Landing exactly on the target prevents overshoot: from 0.5 to 0.45 with step 0.1 gives 0.45,
    // while from 1.0 to 0.4 gives 0.9.
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

void ProgressBarView::OnEnable() { Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this)); }

void ProgressBarView::OnDisable() {
    // The manager may already be gone when the bar is disabled, and then there is nothing to
    // unregister from.
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

Engine::UI::RectTransform* ProgressBarView::RectTransform() const {
    if (Engine::UI::RectTransform* own = rectTransform.Get()) return own;
    return Units::UnitProgressBar::RectTransform();
}

void ProgressBarView::Initialize(int amountCount, float amountFactor) {
    gameObject()->SetActive(true);
    ChangeAmount(amountCount, amountFactor);
    // Both fills jump to the target, so a bar used again does not slide from its previous value.
    currentViewHealthFactor = neededViewHealthFactor;
    currentBackViewFilledHealthFactor = neededViewHealthFactor;
    backFillDelay = delayForBackFill;
    ApplyFills();
    if (canHide)
        TryHide(true, true);
    else
        TryShow(true);
}

void ProgressBarView::ChangeAmount(int amountCount, float amountFactor) {
    amount = amountCount;
    factor = amountFactor;
    // `factor` keeps the raw value and only the displayed target is limited: 1.3 shows as 1, and
    // -0.2 or NaN as 0.
    neededViewHealthFactor = Clamped(amountFactor);
    if (Engine::UI::Text* text = countText.Get()) text->SetText(std::to_string(amountCount));
}

bool ProgressBarView::IsShown() const {
    if (!canHide) return true;
    if (const UI::BaseAnimation* animation = showHideAnimation.Get()) return animation->IsShow();
    return isShownByScale;
}

void ProgressBarView::TryShow(bool isImmediate) {
    const UI::BaseAnimation* animation = showHideAnimation.Get();
    if (animation != nullptr ? animation->IsShow() : isShownByScale) return;
    Play(true, isImmediate, nullptr);
    // The show event is raised as soon as the animation has been started, whereas the hidden event
    // waits for the hide to complete.
    RaiseOnShow();
}

void ProgressBarView::TryHide(bool isImmediate, bool isForce) {
    // A bar that cannot hide stays in view.
    if (!canHide) return;
    const UI::BaseAnimation* animation = showHideAnimation.Get();
    const bool shown = animation != nullptr ? animation->IsShow() : isShownByScale;
    // Force lets Initialize hide a bar that already counts as hidden, which raises the hidden
    // event again.
    if (!shown && !isForce) return;
    const Engine::LifeHandle<ProgressBarView> handle = life.Handle(this);
    Play(false, isImmediate, [handle] {
        if (ProgressBarView* bar = handle.Get()) bar->RaiseOnHidden();
    });
}

void ProgressBarView::Hide(bool isImmediate, std::function<void()> callback) {
    const Engine::Ref<ProgressBarView> self(this);
    // Unlike TryHide, this ignores canHide and the current state. The event comes before the
    // callback, and the callback runs even if the bar no longer exists.
    Play(false, isImmediate, [self, callback = std::move(callback)] {
        if (ProgressBarView* bar = self.Get()) bar->RaiseOnHidden();
        if (callback) callback();
    });
}

void ProgressBarView::Play(bool show, bool isImmediate, std::function<void()> completed) {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) {
        if (show)
            animation->Show(isImmediate, std::move(completed), 0, true);
        else
            animation->Hide(isImmediate, std::move(completed), 0, true);
        return;
    }
    // State and scale change before the completion runs, so listeners already see the new values.
    isShownByScale = show;
    transform()->SetLocalScale(glm::vec3(show ? 1.0f : 0.0f));
    if (completed) completed();
}

void ProgressBarView::CustomUpdate(float deltaTime) {
    // Clamped yields nothing below 0, so a bar set up by Initialize passes this check.
    if (neededViewHealthFactor < 0 || currentViewHealthFactor < 0) return;
    const float target = neededViewHealthFactor;
    // A negative speed counts as 0; as a negative step it would push the fill away from the
    // target. A speed of 0.5 over 0.1 s moves it by 0.05.
    currentViewHealthFactor =
        Towards(currentViewHealthFactor, target, std::max(0.0f, changeFilledAmountSpeed) * deltaTime);
    // The delay is refilled only once the back fill has caught up, so a further change while it is
    // moving causes no new pause. With a delay of 0.5 and updates of 0.1 s, it holds for about
    // five updates and then moves. This applies to rises as well as drops.
    if (std::fabs(currentBackViewFilledHealthFactor - target) < 1e-5f) {
        backFillDelay = delayForBackFill;
    } else if (backFillDelay > 0) {
        backFillDelay -= deltaTime;
    } else {
        currentBackViewFilledHealthFactor =
            Towards(currentBackViewFilledHealthFactor, target, std::max(0.0f, changeBackFilledAmountSpeed) * deltaTime);
    }
    ApplyFills();
}

void ProgressBarView::ApplyFills() {
    if (Engine::UI::Image* front = filledImage.Get()) front->SetFillAmount(currentViewHealthFactor);
    if (Engine::UI::Image* back = backFilledImage.Get()) back->SetFillAmount(currentBackViewFilledHealthFactor);
}

}  // namespace Behaviour
