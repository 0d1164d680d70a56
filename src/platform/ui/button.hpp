#pragma once
// Button: a clickable UI control. A click (OnPointerClick from the event
// system, or Press from code) raises onClick while the button is
// interactable (selectable.hpp): its interactable flag and its component's
// enabled flag each stop clicks, as does a canvas group above it that is
// not interactable.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/selectable.hpp"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks the button as a pointer would.
    void Press();

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())
};

}  // namespace Engine::UI
