#pragma once
// LocalTouchController: relays every pointer press on its object as
// OnPointerDownEvent with the pointer's data (the developer menu listens);
// the press handler itself is the pointer interface's OnPointerDown.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/ui/pointer_events.hpp"

namespace WorldMap {

class LocalTouchController : public Engine::Behaviour, public Engine::UI::IPointerDownHandler {
public:
    Engine::Event<const Engine::UI::PointerEventData&> OnPointerDownEvent;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override { OnPointerDownEvent.Raise(eventData); }

    BOOST_DESCRIBE_CLASS(LocalTouchController, (), (), (), ())
};

}  // namespace WorldMap
