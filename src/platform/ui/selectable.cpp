/*
 * Decides whether a control may take input, by its own state and the canvas groups above it, and
 * remembers a press accepted in that state.
 */
#include "platform/ui/selectable.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* go = gameObject(); go != nullptr; go = go->Parent()) {
        bool stop = false;
        for (const auto& component : go->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled()) continue;
            if (!group->interactable) return false;
            // Only marks the stop, so the remaining groups on this same object are still asked
            // before the walk up the parents ends.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEventData&) { isPointerDown_ = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData&) { isPointerDown_ = false; }
void Selectable::OnDisable() { isPointerDown_ = false; }

}  // namespace Engine::UI
