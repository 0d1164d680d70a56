/*
 * Fills in the nickname label and runs the view's removal, with or without an animation.
 */
#include "behaviour/unit_ui/ui_nickname_view.hpp"

#include <utility>

namespace Behaviour {

void UiNicknameView::SetNickname(const std::string& text) {
    if (Engine::UI::Text* label = nicknameText.Get()) label->SetText(text);
}

Engine::UI::RectTransform* UiNicknameView::RectTransform() const {
    if (Engine::UI::RectTransform* own = rectTransform.Get()) return own;
    // With no rectTransform set, the base element's answer is used.
    return Units::UnitUiElement::RectTransform();
}

void UiNicknameView::Hide(bool isImmediate, std::function<void()> callback) {
    // The animation may end after the view is gone: OnHidden is then skipped, but the caller's
    // callback still runs.
    const Engine::Ref<UiNicknameView> self(this);
    auto done = [self, callback = std::move(callback)] {
        if (UiNicknameView* view = self.Get()) view->RaiseOnHidden();
        if (callback) callback();
    };
    if (UI::BaseAnimation* animation = showHideAnimation.Get())
        animation->Hide(isImmediate, std::move(done), 0, true);
    else
        done();
}

}  // namespace Behaviour
