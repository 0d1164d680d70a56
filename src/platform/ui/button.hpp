#pragma once
// Button: a clickable UI element. A click (OnPointerClick, or Press from
// code) raises onClick while the button is interactable and active.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/ui/pointer_events.hpp"

namespace Engine::UI {

class Button : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
    // Clicks the button as a pointer would.
    void Press();

    BOOST_DESCRIBE_CLASS(Button, (), (interactable), (), ())
};

}  // namespace Engine::UI
