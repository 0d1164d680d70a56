/*
 * Finds an element's rectangle by a checked cast of its transform.
 */
#include "units/unit_ui.hpp"

#include "platform/ui/rect_transform.hpp"

namespace Units {

Engine::UI::RectTransform* UnitUiElement::RectTransform() const {
    return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

}  // namespace Units
