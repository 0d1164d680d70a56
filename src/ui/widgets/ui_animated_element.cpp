/*
 * Forwards show, hide and play requests to the functions that run the whole animation list, adding
 * an event at the end of a show.
 */
#include "ui/widgets/ui_animated_element.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

void UiAnimatedElement::Show(bool isImmediately, Callback callback) {
    // The callback runs first and may destroy the element, so the completion holds a checked
    // reference instead of this; OnShown is then not raised.
    const Engine::Ref<UiAnimatedElement> self(this);
    UI::Show(animations, isImmediately, [self, callback = std::move(callback)] {
        if (callback) callback();
        if (UiAnimatedElement* element = self.Get()) element->OnShown.Raise();
    });
}

void UiAnimatedElement::Hide(bool isImmediately, Callback callback) {
    UI::Hide(animations, isImmediately, std::move(callback));
}

void UiAnimatedElement::Play(Callback callback, bool shouldRecalculateValues) {
    if (shouldRecalculateValues)
        for (const Engine::Ref<BaseAnimation>& animation : animations)
            if (BaseAnimation* a = animation.Get()) a->RecalculateValues();
    UI::Play(animations, std::move(callback));
}

bool UiAnimatedElement::IsShowed() const {
    // Tested first because front() on an empty vector is undefined.
    if (animations.empty()) return false;
    const BaseAnimation* first = animations.front().Get();
    return first != nullptr && first->IsShow();
}

// Looked up on the first call and kept; a reference that is already set wins. The result is null
// when the object's transform is not a RectTransform.
Engine::UI::RectTransform* UiAnimatedElement::MainRectTransform() {
    if (!mainRectTransform.IsSet())
        mainRectTransform = dynamic_cast<Engine::UI::RectTransform*>(gameObject()->transform());
    return mainRectTransform.Get();
}

void UiTextAnimatedElement::SetText(const std::string& value) {
    if (Engine::UI::Text* label = text.Get()) label->SetText(value);
}

}  // namespace UI
