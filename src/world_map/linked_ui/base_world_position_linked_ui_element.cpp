/*
 * Finds the element's rect transform on first request and keeps it, and by default counts the
 * element as shown while its object is active in the hierarchy.
 */
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"

#include "platform/object/game_object.hpp"

namespace WorldMap {

Engine::UI::RectTransform* BaseWorldPositionLinkedUiElement::RectTransform() {
    // The lookup repeats while the reference is empty, so the result can still be null.
    if (!rectTransform)
        rectTransform = Engine::Ref<Engine::UI::RectTransform>(GetComponent<Engine::UI::RectTransform>());
    return rectTransform.Get();
}

bool BaseWorldPositionLinkedUiElement::IsShowed() const { return gameObject()->activeInHierarchy(); }

}  // namespace WorldMap
