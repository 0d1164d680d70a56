/*
 * Prepares and plays the progress view of an interaction. Setup finishes before the animation
 * starts, so the view appears with an empty fill and the right mark; progress is then pushed in
 * from outside. Missing parts are skipped one by one.
 */
#include "behaviour/unit_ui/pick_progress.hpp"

#include <utility>

#include "platform/ui/rect_transform.hpp"

namespace Behaviour {

void PickProgress::InitializeAndShow(Engine::Sprite* icon, const Engine::Color& fillColor, bool isAds,
                                     std::optional<glm::vec2> overridenSize) {
    if (Engine::UI::Image* image = pickImage.Get()) {
        image->sprite = icon;
        // The sprite is assigned before this because the native size is taken from it. A given
        // size is applied only if the image sits on a RectTransform.
        if (overridenSize) {
            if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(image->transform()))
                rect->SetSizeDelta(*overridenSize);
        } else {
            image->SetNativeSize();
        }
        // This and the ad mark below take opposite states, so one of the two shows at a time.
        image->gameObject()->SetActive(!isAds);
    }
    if (Engine::UI::Image* fill = progressImage.Get()) {
        fill->SetFillAmount(0);
        fill->SetColor(fillColor);
    }
    if (Engine::GameObject* ads = adsImage.Get()) ads->SetActive(isAds);
    Show();
}

void PickProgress::Show() {
    if (UI::BaseAnimation* animation = showAnimation.Get()) animation->Show(false, nullptr, 0, true);
}

void PickProgress::Hide(std::function<void(PickProgress*)> callback) {
    const Engine::Ref<PickProgress> self(this);
    auto done = [self, callback = std::move(callback)] {
        // The reference is resolved when the hide ends, so a receiver must accept null in case the
        // view has gone by then.
        if (callback) callback(self.Get());
    };
    if (UI::BaseAnimation* animation = showAnimation.Get())
        animation->Hide(false, std::move(done), 0, true);
    else
        done();
}

void PickProgress::SetProgress(float amount) {
    if (Engine::UI::Image* fill = progressImage.Get()) fill->SetFillAmount(amount);
}

float PickProgress::Progress() const {
    const Engine::UI::Image* fill = progressImage.Get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

bool PickProgress::IsShowed() const {
    if (const UI::BaseAnimation* animation = showAnimation.Get()) return animation->IsShow();
    // Without an animation there is no state to ask, so the base element's answer counts.
    return BaseWorldPositionLinkedUiElement::IsShowed();
}

}  // namespace Behaviour
