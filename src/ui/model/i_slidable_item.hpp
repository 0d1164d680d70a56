#pragma once
// ISlidableItem: a slot of a scrolling list that can be dragged out of it:
// it reports the pointer's moves over it and the end of the press, tells
// whether it may be dragged now, and gives its rect. Implementations are
// scene components.
#include "platform/events/event.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

class ISlidableItem {
public:
    using SlideEvent = Engine::Event<ISlidableItem*, const Engine::UI::PointerEventData&>;

    virtual ~ISlidableItem() = default;
    virtual SlideEvent& OnSlide() = 0;
    virtual SlideEvent& OnSlideEnded() = 0;
    virtual bool CanSlide() const = 0;
    virtual Engine::UI::RectTransform* RectTransform() const = 0;
    virtual void Destroy() = 0;
    virtual void Deselect() = 0;
};

}  // namespace UI
