#include "platform/ui/button.hpp"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Raise();
}

}  // namespace Engine::UI
