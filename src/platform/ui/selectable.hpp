#pragma once
// Selectable: the base of the UI controls a player works (buttons,
// sliders, input fields). A control takes input while it is interactable:
// its own `interactable` flag is set, the component is active and enabled,
// and no enabled canvas group above it (on its object or a parent, up to
// and including the first group that ignores its parent groups) is
// switched to not interactable. A control takes the pointer's down and up
// itself (so a press on it never goes to a parent), and one that is not
// interactable still receives the pointer's notices and ignores them.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/ui/pointer_events.hpp"

namespace Engine::UI {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    // Whether the pointer went down on the control and is not up yet.
    bool IsPressed() const { return isPointerDown_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Selectable, (), (interactable), (), ())

protected:
    Selectable() = default;

private:
    bool isPointerDown_ = false;
};

}  // namespace Engine::UI
