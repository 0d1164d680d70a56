#pragma once
// BaseWorldPositionLinkedUiElement: the base of the UI elements kept over a
// world point (health bars, pop-ups over objects, map markers, speech
// bubbles). WorldPositionLinkedUiElements (linked_ui/) places the shown ones
// over their targets after every frame.
//
// IsShowed tells the placer whether to move the element; this base counts
// an element as shown while its object is active in the hierarchy, and
// subclasses say more. SortingOrder orders elements under their canvas: an
// element of a higher order is drawn over those of a lower one.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace WorldMap {

enum class UiElementType { None = 0, HealthBar = 1, Popup = 2 };
BOOST_DESCRIBE_ENUM(UiElementType, None, HealthBar, Popup)

class BaseWorldPositionLinkedUiElement : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* RectTransform();
    int Priority() const { return priority; }
    UiElementType ElementType() const { return elementType; }

    virtual bool IsShowed() const;
    virtual int SortingOrder() const { return 0; }

    BOOST_DESCRIBE_CLASS(BaseWorldPositionLinkedUiElement, (), (), (), (priority, elementType))

protected:
    int priority = -1;
    UiElementType elementType = UiElementType::None;

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
};

}  // namespace WorldMap
