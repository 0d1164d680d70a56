#pragma once
// LocalDragController: the drag area of the map: the start of a drag
// raises OnDragStart, each step OnDragProcess with the pointer's move in
// screen pixels divided by the area's width and height (0 for an area of
// no size), the end OnDragEnded.
#include <boost/describe/class.hpp>
#include <utility>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/pointer_events.hpp"

namespace Engine::UI {
class RectTransform;
}

namespace Map::Ui {

class LocalDragController : public Engine::Behaviour,
                            public Engine::UI::IBeginDragHandler,
                            public Engine::UI::IDragHandler,
                            public Engine::UI::IEndDragHandler {
public:
    Engine::Event<> OnDragStart;
    Engine::Event<std::pair<float, float>> OnDragProcess;
    Engine::Event<> OnDragEnded;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;

    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::UI::PointerEventData& eventData) override;

    BOOST_DESCRIBE_CLASS(LocalDragController, (), (rectTransform), (), ())
};

}  // namespace Map::Ui
