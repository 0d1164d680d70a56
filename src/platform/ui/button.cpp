#include "platform/ui/button.hpp"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Raise();
}

}  // namespace Engine::UI
