#pragma once
// DragEventsTracker: raises OnDragging on every drag event its object
// receives.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/ui/pointer_events.hpp"

namespace UI {

class DragEventsTracker : public Engine::Behaviour, public Engine::UI::IDragHandler {
public:
    Engine::Event<> OnDragging;

    void OnDrag(const Engine::UI::PointerEventData& /*eventData*/) override { OnDragging.Raise(); }

    BOOST_DESCRIBE_CLASS(DragEventsTracker, (), (), (), ())
};

}  // namespace UI
