/*
 * Forwards icon, timer and visibility requests to whichever of the view's parts are assigned; a
 * missing part turns its request into a no-op, except that hiding still completes.
 */
#include "behaviour/unit_ui/modificator_on_unit_view.hpp"

#include <utility>

namespace Behaviour {

void ModificatorOnUnitView::SetIcon(Engine::Sprite* sprite) {
    if (Engine::UI::Image* image = iconImage.Get()) image->sprite = sprite;
}

void ModificatorOnUnitView::Show() {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) animation->Show(false, nullptr, 0, true);
}

void ModificatorOnUnitView::Hide(std::function<void()> callback) {
    if (UI::BaseAnimation* animation = showHideAnimation.Get()) {
        animation->Hide(false, std::move(callback), 0, true);
        return;
    }
    // Without an animation this runs before Hide returns, so a caller must finish its own
    // bookkeeping before it calls Hide.
    if (callback) callback();
}

void ModificatorOnUnitView::SetTimerFillAmount(float fillAmount) {
    if (Engine::UI::Image* image = timerImage.Get()) image->SetFillAmount(fillAmount);
}

bool ModificatorOnUnitView::IsShown() const {
    const UI::BaseAnimation* animation = showHideAnimation.Get();
    return animation == nullptr || animation->IsShow();
}

}  // namespace Behaviour
